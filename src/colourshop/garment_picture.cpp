/*
 * Makes a sprite of one garment, as a thumbnail scaled by the table here or as a preview scaled by
 * the garment's catalogue entry. Both run through `makePicture`, which takes either a single image
 * or a frame of a sheet. The anchor is set to the middle of the visible part, so that callers can
 * centre the garment by its position alone.
 */
#include "colourshop/garment_picture.h"

#include <algorithm>

#include "appearance/art_names.h"
#include "engine/painter.h"
#include "engine/services.h"

namespace mivu {
namespace {

using namespace engine;
using enum Garment;

struct Display {
    Garment garment;
    float thumbnailScale = 1;
    // A sheet says which part of a frame is drawn. A single picture does not, so its middle is given here.
    Vec2 middle{0.5, 0.5};
};

// The garments that are not listed need neither.
constexpr Display kDisplays[] = {
    {Dress, 0.7F},
    {PajamaShirt1, 0.7F},
    {PajamaShirt2, 0.7F},
    {SchoolShirt, 0.75F},
    {Hoody, 0.7F},
    {Overalls, 0.8F},
    {NekoHoody, 0.5F},
    {ModernBracelets1, 0.7F},
    {ModernBracelets2, 0.7F},
    {NekoEars, 0.7F, {0.475, 0.585}},
    {DogEars, 0.7F, {0.48, 0.34}},
    {DeerEars, 0.7F, {0.48, 0.655}},
    {Headphones_1, 0.8F, {0.48, 0.43}},
    {Headphones_2, 0.8F, {0.48, 0.46}},
    {WitchHat, 0.35F, {0.46, 0.565}},
    {Wings1, 0.3F, {0.5, 0.56}},
    {Wings2, 0.3F},
};

// A garment without a row gets scale 1 and the picture's centre.
Display displayOf(Garment garment) {
    const auto row = std::ranges::find(kDisplays, garment, &Display::garment);
    return row != std::end(kDisplays) ? *row : Display{garment};
}

// Bracelets are drawn where the wrists are, tiny and a body apart. This shows the two ends of their frame
// side by side, enlarged.
class BraceletPair : public Sprite {
public:
    using Sprite::Sprite;

private:
    // The share of the frame's width that is cut from each end.
    static constexpr float kEndShare = 0.26F;
    static constexpr float kZoom = 1.7F;

    void draw(const Painter& painter) const override {
        if (!frame->texture) return;
        const Size shown = {frame->drawn.size.width * kEndShare * kZoom, frame->drawn.size.height * kZoom};
        const Size end = {frame->source.size.width * kEndShare, frame->source.size.height};
        // `side` picks the end. The source strips are centred at 0.5 - 0.5 * 0.74 = 0.13 and at
        // 0.87 of the width, and so cover 0 to 0.26 and 0.74 to 1. On the screen each strip is
        // shifted by half its own width, so the two meet at the middle of the drawn area.
        for (const float side : {-0.5F, 0.5F}) {
            painter.draw(*frame->texture, Rect::around(frame->drawn.centre() + shown.at({side, 0}), shown),
                         Rect::around(frame->source.at({0.5F + side * (1 - kEndShare), 0.5}), end),
                         tint.faded(opacity));
        }
    }
};

Ref<Sprite> fromPicture(Garment garment, int variant) {
    Ref<Sprite> sprite = Sprite::create(artFile(garment, variant));
    sprite->anchor = displayOf(garment).middle;
    return sprite;
}

Ref<Sprite> fromSheet(Garment garment, int variant) {
    // The sheet has to be in the cache before its frame is looked up.
    frameCache().addSheet(artFile(garment, variant));
    const auto frame = frameCache().frame(garmentFrame(garment, variant, ChildPose::Base));
    Ref<Sprite> sprite = garmentInfo(garment).slot == AppearanceSlot::Accessory1
                             ? std::make_shared<BraceletPair>(frame)
                             : std::make_shared<Sprite>(frame);
    // An empty sprite keeps its anchor, as there is no drawn area to find the middle of.
    if (!sprite->isEmpty()) {
        const Vec2 middle = frame->drawn.centre();
        // An anchor is a share of the whole frame: a drawn middle at (60, 200) in a frame of 200
        // by 400 gives (0.3, 0.5).
        sprite->anchor = {middle.x / frame->size.width, middle.y / frame->size.height};
    }
    return sprite;
}

Ref<Sprite> makePicture(Garment garment, int variant, float scale) {
    Ref<Sprite> sprite =
        garmentInfo(garment).isImage() ? fromPicture(garment, variant) : fromSheet(garment, variant);
    sprite->scale = scale;
    return sprite;
}

}  // namespace

int shownVariant(Garment garment, int choice) {
    return garmentInfo(garment).hasVariant(choice) ? choice : 0;
}

Ref<Sprite> makeThumbnail(Garment garment, int variant) {
    return makePicture(garment, variant, displayOf(garment).thumbnailScale);
}

Ref<Sprite> makePreview(Garment garment, int variant) {
    return makePicture(garment, variant, garmentInfo(garment).previewScale);
}

}  // namespace mivu
