/*
 * Sets up the start screen and decides where Play leads. The gift button exists only once the
 * first child has been made, and the reward state is loaded just before it so that the button can
 * pulse when a day is due. Play leads to the first child's creation, the second's or the garden,
 * depending on which children exist. While the reward panel is open, neither Play nor the gift
 * does anything.
 */
#include "home/main_menu/main_menu.h"

#include "engine/action.h"
#include "home/creation/child_creation.h"
#include "home/main_menu/daily_reward.h"
#include "home/main_menu/reward_panel.h"
#include "home/rooms/voices.h"
#include "home/scenery/is_night.h"
#include "state/child_data.h"
#include "state/screens.h"
#include "state/sound.h"

namespace mivu {
namespace {

using namespace engine;

constexpr int kTrackCount = 4;
constexpr int kButtonZ = 1;
constexpr int kRewardPanelZ = 1000;
constexpr double kPulseSeconds = 0.7;
constexpr float kPulseScale = 1.1F;
constexpr Fade kFadeToGarden{0.4, kFadeBrown};

// One beat takes 1.4 s: 0.7 s up to 1.1 times the size and 0.7 s back to 1. It never ends by
// itself, so it is meant for nodes whose normal scale is 1.
void pulse(Node& node) {
    node.runAction(repeatForever(sequence({scaleTo(kPulseSeconds, kPulseScale), scaleTo(kPulseSeconds, 1)})));
}

void openPrivacyPolicy() {
    device().openAddress(std::string_view(MIVU_PRIVACY_URL).empty() ? "privacy.html" : MIVU_PRIVACY_URL);
}

}  // namespace

void MainMenu::init() {
    childData->SaveVersion();
    startMusic();
    for (Gender gender : {Gender::Male, Gender::Female})
        audio().preloadEffect(GenderedVoice(Voice::Hello, gender));

    addChildAt(Sprite::create(IsNight() ? "UI/MainMenu/MainMenuNightBackground.png"
                                        : "UI/MainMenu/MainMenuBackground.png"),
               visibleArea().centre());
    addButton("UI/MainMenu/PrivacyPolicy.png", {0, 1}, {0, 1}, openPrivacyPolicy);
    pulse(*addButton("UI/MainMenu/PlayButton.png", {0.5, 0.8}, {0.5, 0.5}, [this] { play(); }));
    if (childData->childCreated) {
        loadDailyReward();
        const auto gift = addButton("UI/MainMenu/Gift.png", {0.7, 1}, {0.25, 0.25}, [this] { dailyfunc(); });
        if (childData->dailyRewardDue) pulse(*gift);
    }
    showSoundSwitch();
}

void MainMenu::startMusic() {
    // Seeded before the track is drawn, so that the choice can differ between runs.
    seedRandomFromClock();
    // The 1 is added because the files are numbered from 1: a draw of 0 to 3 gives Background1 to
    // Background4. The track is chosen even when sound is off, since toggleSound() may need it
    // later.
    musicTrack = "Audio/Background" + std::to_string(randomNumbers().below(kTrackCount) + 1) + ".mp3";
    musicStarted = childData->soundOn;
    if (!musicStarted) return;
    audio().preloadMusic(musicTrack);
    preloadEffect(kClickSound);
    playMusic(musicTrack);
}

// `share` is the button's place, in fractions of the visible area.
Ref<Button> MainMenu::addButton(const char* picture, Vec2 anchor, Vec2 share, std::function<void()> act) {
    auto button = addChildAt(clickButton(picture, std::move(act)), visibleArea().at(share), kButtonZ);
    button->anchor = anchor;
    return button;
}

void MainMenu::showSoundSwitch() {
    // The picture is fixed when a button is made, so a change of state replaces the whole button.
    // On the first call there is no old one to remove.
    discard(soundButton);
    soundButton = addButton(childData->soundOn ? "UI/MainMenu/SoundOn.png" : "UI/MainMenu/SoundOff.png",
                            {1, 0}, {1, 0}, [this] { toggleSound(); });
}

void MainMenu::toggleSound() {
    childData->soundOn = !childData->soundOn;
    childData->SaveSettings();
    // Has to follow the flip above, because the picture is chosen from `soundOn`.
    showSoundSwitch();
    if (!childData->soundOn) return audio().pauseMusic();
    audio().resumeMusic();
    // If the menu opened with sound off, there is no music to resume, so the track chosen at the
    // start is played now.
    if (!musicStarted) playMusic(musicTrack);
}

void MainMenu::dailyfunc() {
    // The reference doubles as the open flag. The panel's close callback discards it, after which
    // the gift and Play work again.
    if (rewardPanel) return;
    rewardPanel =
        addChildAt(makeRewardPanel([this] { discard(rewardPanel); }), visibleArea().centre(), kRewardPanelZ);
}

void MainMenu::play() {
    if (rewardPanel) return;
    childData->SaveSettings();
    if (!childData->childCreated) return replaceScene(ChildCreation::createScene());
    if (!childData->secondChildCreated) return replaceScene(SecondChildCreation::createScene());
    // The garden is entered awake from here, whatever sleep state was left behind.
    childData->sleepState = SleepState::Awake;
    openScreen(Screen::Garden, kFadeToGarden);
}

}  // namespace mivu
