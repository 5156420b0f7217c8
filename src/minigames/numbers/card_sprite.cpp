/*
 * Draws one cell as a tinted square, an animal and a number, stacked on the same centre. The
 * constructor makes the three once, and setNumber restyles them in place from a table of looks, so
 * a cell changes its number without being rebuilt.
 */
#include "minigames/numbers/card_sprite.h"

#include <algorithm>

#include "state/text.h"

namespace mivu {
namespace {

using namespace engine;

struct CardLook {
    int number;
    Colour square;
    Colour ink;
    // Shrinks as the digits grow: 50 for one digit, 40 for two, 30 for three and 20 for four.
    float fontSize;
};

constexpr Colour kDarkInk{119, 110, 101};
constexpr Colour kLightInk{249, 246, 242};

// Has to stay sorted by number for the search in lookOf, and has to start at 0 so that an empty
// cell finds a row.
constexpr CardLook kLooks[] = {
    {0, {204, 192, 179, 180}, kDarkInk, 50}, {2, {238, 228, 218}, kDarkInk, 50},
    {4, {237, 224, 200}, kDarkInk, 50},      {8, {242, 177, 121}, kLightInk, 50},
    {16, {245, 149, 99}, kLightInk, 40},     {32, {246, 124, 95}, kLightInk, 40},
    {64, {246, 94, 59}, kLightInk, 40},      {128, {237, 207, 114}, kLightInk, 30},
    {256, {237, 204, 97}, kLightInk, 30},    {512, {237, 200, 80}, kLightInk, 30},
    {1024, {237, 197, 63}, kLightInk, 20},   {2048, {237, 194, 46}, kLightInk, 20},
};

constexpr float kPictureSide = 182;
constexpr const char* kFont = "Arial";

// Numbers beyond the table look like its last.
const CardLook& lookOf(int number) {
    // The search finds the first row above the number, and prev steps back from it: 8 stops at the
    // row of 16 and gives that of 8, while 4096 stops at the end and gives 2048. The number must
    // not be negative.
    return *std::prev(std::ranges::upper_bound(kLooks, number, {}, &CardLook::number));
}

std::string picture(const std::string& name) {
    return "AdditionalGames/Numbers/" + name + ".png";
}

}  // namespace

Ref<CardSprite> CardSprite::createCard(float side) {
    return std::make_shared<CardSprite>(side);
}

CardSprite::CardSprite(float side) {
    size = {side, side};
    anchor = {0.5, 0.5};
    cardLayer = addChildAt(Sprite::create(picture("Square")), size.centre());
    animal = addChildAt(Sprite::create(picture("0")), size.centre());
    // A side of 91 gives a scale of 91 / 182 = 0.5. The label is not scaled with the pictures.
    cardLayer->scale = animal->scale = side / kPictureSide;
    numberLabel = addChildAt(Label::create("", {kFont, kLooks[0].fontSize}), size.centre());
    setNumber(0);
}

void CardSprite::setNumber(int number) {
    const CardLook& look = lookOf(number);
    cardLayer->tint = look.square;
    // Named after the row, not the number, so 4096 borrows the animal of 2048 while its label
    // still reads 4096.
    animal->setPicture(picture(std::to_string(look.number)));
    // Light figures need a dark edge to show on the yellows; dark ones are only made bolder.
    const bool light = look.ink == kLightInk;
    numberLabel->setStyle({.font = kFont,
                           .size = look.fontSize,
                           .colour = look.ink,
                           .outlineColour = light ? kInk : look.ink,
                           .outlineWidth = light ? 3.0F : 1.0F});
    numberLabel->setText(number > 0 ? std::to_string(number) : "");
}

}  // namespace mivu
