#pragma once

#include <array>

#include "catalogue/child_codes.h"
#include "engine/sprite.h"
#include "engine/text_field.h"

// What the creation screens and the profile share to show and choose a child's name and gender.
namespace mivu {

// From left to right.
inline constexpr std::array kGenderChoices = {Gender::Female, Gender::Inter, Gender::Male};

std::string genderButtonPicture(Gender gender);

// The plate that shows a child's gender. It follows every change, and hides for a gender that does not exist.
engine::Ref<engine::Sprite> makeGenderMark(Child child);

// A box to type in. What has been typed becomes the child's name when the keyboard closes.
engine::Ref<engine::Sprite> makeNameField(Child child, std::string_view placeholder, float fontSize);

// The same box, with the field inside it left to the caller.
struct NameBox {
    engine::Ref<engine::Sprite> box;
    engine::TextField& field;
};
NameBox makeNameBox(std::string_view placeholder, float fontSize);

// Empty, or nothing but spaces.
bool isBlankName(std::string_view name);

}  // namespace mivu
