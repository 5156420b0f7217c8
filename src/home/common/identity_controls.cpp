/*
 * Builds the controls that show a child's gender and edit its name. The gender plate reads the
 * child's data again on every update, so whoever changes the gender need not notify it. The name
 * goes the other way: it is written to the data only when the keyboard closes.
 */
#include "home/common/identity_controls.h"

#include <algorithm>

#include "engine/services.h"
#include "state/text.h"

namespace mivu {
namespace {

using namespace engine;

constexpr const char* kMarkEnding = "GenderField.png";

std::string genderPicture(Gender gender, const char* ending) {
    // Listed in another order than kGenderChoices, which lends only its size; a new gender needs
    // an entry in both.
    constexpr EnumArray<Gender, const char*, kGenderChoices.size(), 1> kWords{{"Male", "Female", "Inter"}};
    return std::string("UI/ChildCreationScene/") + kWords[gender] + ending;
}

class GenderMark : public Sprite {
public:
    // The base needs a picture at once, so it gets the male one, and follow() corrects or hides it
    // within the constructor.
    explicit GenderMark(Child child)
        : Sprite(frameCache().picture(genderPicture(Gender::Male, kMarkEnding))), child(child) {
        follow();
        scheduleUpdate();
    }

    void update(float /*seconds*/) override { follow(); }

private:
    void follow() {
        const Gender gender = childData->child(child).gender;
        visible = std::ranges::count(kGenderChoices, gender) > 0;
        // Skipped for an unknown gender, as kWords has no word for it.
        if (visible) setPicture(genderPicture(gender, kMarkEnding));
    }

    Child child;
};

}  // namespace

std::string genderButtonPicture(Gender gender) {
    return genderPicture(gender, "Gender.png");
}

Ref<Sprite> makeGenderMark(Child child) {
    return std::make_shared<GenderMark>(child);
}

Ref<Sprite> makeNameField(Child child, std::string_view placeholder, float fontSize) {
    const NameBox name = makeNameBox(placeholder, fontSize);
    // The callback is stored in the field that it refers to, so the plain reference does not
    // outlive it.
    name.field.onKeyboardDetached = [child, &field = name.field] {
        childData->child(child).name = field.text();
    };
    return name.box;
}

NameBox makeNameBox(std::string_view placeholder, float fontSize) {
    auto box = Sprite::create("UI/ChildCreationScene/NameField.png");
    // The box owns the field as its child, so the returned reference is good only while the box
    // keeps it.
    TextField& field = *box->addChildAt(
        TextField::create(placeholder, {kCooperFont, fontSize, kInk}, kLongestName, box->size),
        box->size.centre());
    return {std::move(box), field};
}

bool isBlankName(std::string_view name) {
    return std::ranges::all_of(name, [](char letter) { return letter == ' '; });
}

}  // namespace mivu
