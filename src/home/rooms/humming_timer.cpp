/*
 * Gives the children something to do when nobody touches them: a timed face, with a voice if sound
 * is on, and a settled face when it ends. Humming plays the voice and Cry puts on the face, sets
 * the child's mark in faceTimerBusy and books stopCry, which clears it. While the mark is set,
 * rest leaves the child's face alone and openEyes gives eyes to match. Both steps serve content
 * and unhappy children alike, because ByNeeds chooses between the two.
 */
#include "home/rooms/humming_timer.h"

#include "home/rooms/voices.h"
#include "home/rooms/wellbeing.h"

namespace mivu {
namespace {

constexpr double kPeriod = 15;
constexpr double kSecondVoiceDelay = 4;

template <typename T>
struct ByNeeds {
    T content;
    T unhappy;

    // The needs are looked at on each call, so a face that began as content may settle as unhappy.
    const T& now() const { return UnhappyChild() ? unhappy : content; }
};

// The resting faces name no eyes, because blinking sets those from openEyes.
struct Faces {
    ByNeeds<Face> resting;
    ByNeeds<Face> timed;
    ByNeeds<Face> settled;
};

using Pose = ChildPose;
using Eyes = EyeState;
using enum FaceExpression;

constexpr Faces kStandingFaces{
    .resting = {{Pose::Base, {}, BaseFace}, {Pose::Hungry, {}, SadFace}},
    .timed = {{Pose::Shy, Eyes::Happy, LightSmile}, {Pose::Crying, Eyes::Crying, CryingFace}},
    .settled = {{Pose::Base, Eyes::Base, BaseFace}, {Pose::Hungry, Eyes::Sad, SadFace}},
};
constexpr Faces kSittingFaces{
    .resting = {{Pose::BaseSitting, {}, BaseFace}, {Pose::ShySitting, {}, SadFace}},
    .timed = {{Pose::ShySitting, Eyes::Happy, LightSmile}, {{}, Eyes::Crying, CryingFace}},
    .settled = {{Pose::BaseSitting, Eyes::Sad, SadFace}, {{}, Eyes::Sad, SadFace}},
};
// The posture is the index, so the entries must keep the order of Posture.
constexpr EnumArray<HummingTimer::Posture, Faces, 2> kFaces{{kStandingFaces, kSittingFaces}};

constexpr ByNeeds<double> kTimedFaceSeconds{5, 3};
constexpr ByNeeds<Voice> kVoices{Voice::Humming, Voice::Cry};
constexpr ByNeeds<Eyes> kRestingEyes{Eyes::Base, Eyes::Sad};
constexpr ByNeeds<Eyes> kBusyEyes{Eyes::Happy, Eyes::Crying};

}  // namespace

// The finger's flag is kept as a reference, so each step sees its present state. The room and the
// flag must outlive the timer.
HummingTimer::HummingTimer(engine::Node& room, Posture posture, const bool& fingerDown)
    : room(room), posture(posture), fingerDown(fingerDown) {}

void HummingTimer::start() {
    if (childData->soundOn) {
        for (Voice voice : {Voice::Humming, Voice::Cry}) {
            for (Child child : childData->children()) preloadVoice(voice, childData->child(child).gender);
        }
        room.every(kPeriod, [this] { Humming(Child::First); });
    }
    // A standing first child makes its face even without sound, so it has a timer of its own and
    // Humming does not call Cry for it. The others get Cry from Humming alone.
    if (posture == Posture::Standing) room.every(kPeriod, [this] { Cry(Child::First); });
}

void HummingTimer::Humming(Child child) {
    if (!isAwake()) return;
    // The second child's turn is booked before the finger is looked at. A finger down at 15 s
    // silences the first child, yet the second still hums at 19 s if the finger is gone by then.
    if (child == Child::First && childData->secondChildCreated)
        room.after(kSecondVoiceDelay, [this] { Humming(Child::Second); });
    if (fingerDown) return;

    playVoice(kVoices.now(), childData->child(child).gender);
    if (posture == Posture::Sitting) {
        Cry(child);
    } else if (child == Child::Second) {
        room.after(0, [this] { Cry(Child::Second); });
    }
}

void HummingTimer::Cry(Child child) {
    if (!isAwake() || fingerDown) return;
    faceTimerBusy[child] = true;
    putFace(child, kFaces[posture].timed.now());
    // The length is fixed when the face begins. The second voice comes 4 s after the first, so two
    // content faces of 5 s overlap, which is why each child has its own mark.
    room.after(kTimedFaceSeconds.now(), [this, child] { stopCry(child); });
}

void HummingTimer::stopCry(Child child) {
    putFace(child, kFaces[posture].settled.now());
    faceTimerBusy[child] = false;
}

void HummingTimer::settle() {
    for (Child child : childData->children()) stopCry(child);
}

void HummingTimer::rest() const {
    for (Child child : childData->children()) {
        if (!faceTimerBusy[child]) putFace(child, kFaces[posture].resting.now());
    }
}

std::optional<EyeState> HummingTimer::openEyes(Child child) const {
    if (fingerDown) return std::nullopt;
    return (faceTimerBusy[child] ? kBusyEyes : kRestingEyes).now();
}

}  // namespace mivu
