#pragma once

#include <optional>

#include "appearance/child_appearance.h"

namespace mivu {

// A pose with the eyes and mouth that go with it. What is left out stays as it is.
struct Face {
    std::optional<ChildPose> pose;
    std::optional<EyeState> eyes;
    FaceExpression mouth;
};

inline constexpr Face kGreetingFace{ChildPose::Hello, EyeState::Happy, FaceExpression::WideSmile};

// Both show when the child is next built.
void putFace(Child child, const Face& face);
void putFaceOnAll(const Face& face);

struct ChildPlace {
    engine::Vec2 position;
    int z = 0;
    engine::Vec2 anchor{0.5, 0};  // the feet
    bool fullSize = false;        // whatever the level
};

// Where a screen stands one child, and where two.
struct ChildPlaces {
    ChildPlace alone;
    ChildPlace first;
    ChildPlace second;

    const ChildPlace& of(Child child) const;
};

// Builds the child anew, in place of its previous sprite, and adds it to `parent`. Returns its body, which is
// null if the save is damaged.
engine::Ref<engine::Sprite> showChild(ChildAppearance& appearance, Child child, engine::Node& parent,
                                      const ChildPlace& place);
// The same for every child there is.
void showChildren(ChildAppearance& appearance, engine::Node& parent, const ChildPlaces& places);

}  // namespace mivu
