/*
 * Loads the sheets for a child's outfit and builds its sprites, one layer for each part, as
 * children of the body. Names come from art_names.h and positions from layer_placement.h; this
 * code chooses the depth of each layer and whether other clothes hide it. The body comes first,
 * since the rest hang on it and rely on its pose being valid. The order of the other layers
 * matters too, because it settles which of two layers with equal z lies in front.
 */
#include "appearance/layer_builder.h"

#include "appearance/art_names.h"
#include "appearance/layer_placement.h"
#include "appearance/outfit_rules.h"
#include "engine/services.h"

namespace mivu {
namespace {

using engine::Sprite;
using enum AppearanceSlot;
using Layer = ChildLayers::Slot;

// Layers of equal z are drawn in the order in which they are made.
constexpr int kWingsZ = -1;
constexpr int kHairZ = 1;
constexpr int kUnderwearZ = 1;
constexpr int kShoesZ = 2;
constexpr int kBottomsZ = 3;
constexpr int kTopZ = 4;
constexpr int kOverTopZ = 5;
constexpr int kMouthZ = 7;
constexpr int kEyesZ = 8;
constexpr int kHeadAccessoryZ = 9;
constexpr int kBraceletsZ = 10;

// A slot that gets its art from a sheet must be listed here, or its frames will not be in the
// cache when the layer is built.
constexpr AppearanceSlot kSlotsWithSheets[] = {Outerwear, Pants, Accessory1, Underwear1, Underwear2, Shoes};

std::optional<Garment> wornIn(const Outfit& outfit, AppearanceSlot slot) {
    // There is only one vest, and every code but "none" means it.
    if (slot == Underwear2 && outfit[slot] != kNoItem) return Garment::Bra;
    // Empty when no garment of this slot has the code.
    return findGarment(slot, outfit[slot]);
}

Layer unlessEmpty(Layer sprite) {
    // A sprite without a picture becomes null, so callers have a single test for missing art.
    return sprite->isEmpty() ? nullptr : std::move(sprite);
}

Layer fromFrame(const std::string& name) {
    return name.empty() ? nullptr : unlessEmpty(Sprite::fromFrame(name));
}

Layer fromPicture(const std::string& name) {
    return name.empty() ? nullptr : unlessEmpty(Sprite::create(name));
}

void place(Sprite& sprite, const Placement& placement) {
    sprite.position = {placement.x, placement.y};
    sprite.rotation = placement.rotation;
    // Only the vertical anchor comes from the placement. The horizontal one stays as the sprite
    // was made.
    sprite.anchor.y = placement.anchorY;
}

Layer ShowBody(const ChildView& child) {
    return fromFrame(bodyFrame(child.appearance[SkinColor], child.bodyPose));
}

// Each function makes one layer and hangs it on the body. The pose is valid, or there would be no body.
class LayerBuilder {
public:
    LayerBuilder(const ChildView& child, Sprite& body)
        : child(child), outfit(child.appearance), pose(child.bodyPose), body(body) {}

    Layer ShowFace() {
        const Layer sprite = fromFrame(mouthFrame(child.faceExpression));
        if (sprite) place(*sprite, mouthPlacement(child.faceExpression, pose));
        return hang(sprite, kMouthZ);
    }

    Layer ShowHair() {
        const Layer sprite =
            fromFrame(hairFrame(outfit[HairColor], outfit[Hair], wears(outfit, Garment::WitchHat), pose));
        // The test also guards the placement table: an unknown style has no frame name, so
        // hairPlacement() is never asked for a row that does not exist.
        if (sprite) place(*sprite, hairPlacement(outfit[Hair], pose));
        return hang(sprite, kHairZ, !wears(outfit, Garment::NekoHoody));
    }

    Layer ShowEyes() {
        const Layer sprite = fromFrame(eyesFrame(outfit[Eyes], child.eyesExpression));
        if (sprite) place(*sprite, eyesPlacement(child.eyesExpression, pose));
        return hang(sprite, kEyesZ);
    }

    Layer ShowHeadAccessory() {
        // Compares codes, not garments: a new top with a code above NekoHoody's would hide the
        // head accessory as well.
        const bool headIsFree = outfit[Outerwear] < garmentInfo(Garment::NekoHoody).code;
        return hang(garmentOrBlank(HeadAccessory), kHeadAccessoryZ, headIsFree);
    }

    Layer ShowOuterwear() { return hang(garmentOrBlank(Outerwear), kTopZ); }

    Layer ShowPants() {
        // Overalls go in front of the top at z 4, all other bottoms behind it.
        const int z = wears(outfit, Garment::Overalls) ? kOverTopZ : kBottomsZ;
        return hang(garmentOrBlank(Pants), z, bottomsShow());
    }

    Layer ShowKnees() {
        const std::optional<Garment> worn = wornIn(outfit, Pants);
        // Only a sitting child in bottoms with a seated row has knees. They hang at z 5, so the
        // top covers the seated bottoms but not the knees.
        const std::optional<Placement> placement = worn ? kneesPlacement(*worn, pose) : std::nullopt;
        if (!placement) return nullptr;
        const Layer sprite = fromFrame(kneesFrame(*worn, child.clothesColor[*worn]));
        if (sprite) place(*sprite, *placement);
        return hang(sprite, kOverTopZ, bottomsShow());
    }

    Layer ShowAccessory1() {
        const int top = outfit[Outerwear];
        // Bracelets show without a top and with the tops up to ModernShirt2 in code order. A new
        // top must get a code on the right side of that limit.
        const bool wristsAreBare = top >= kNoItem && top <= garmentInfo(Garment::ModernShirt2).code;
        return hang(garmentOrBlank(Accessory1), kBraceletsZ, wristsAreBare);
    }

    Layer ShowAccessory2() { return hang(garmentOrBlank(Accessory2), kWingsZ); }

    // No blank picture stands in here, so this slot is null when nothing is worn.
    Layer ShowUnderwear1() { return hang(garment(Underwear1), kUnderwearZ); }

    Layer ShowUnderwear2() {
        const Layer sprite = garmentOrBlank(Underwear2);
        // The blank picture gets the vest's own place, which garment() would otherwise have set.
        if (sprite && outfit[Underwear2] == kNoItem) place(*sprite, garmentPlacement(Garment::Bra, pose));
        return hang(sprite, kUnderwearZ);
    }

    Layer ShowShoes() { return hang(garmentOrBlank(Shoes), shoesZ()); }

private:
    Layer hang(const Layer& sprite, int z, bool shows = true) {
        if (sprite) sprite->setZ(z);
        if (shows) body.addChild(sprite);
        return sprite;
    }

    Layer garment(AppearanceSlot slot) const {
        const std::optional<Garment> worn = wornIn(outfit, slot);
        if (!worn) return nullptr;
        // The colour is kept for each garment, not for each slot, so changing clothes does not
        // carry a colour over.
        const int variant = child.clothesColor[*worn];
        // A single picture serves every pose, while a frame has the pose in its name.
        Layer sprite = garmentInfo(*worn).isImage() ? fromPicture(artFile(*worn, variant))
                                                    : fromFrame(garmentFrame(*worn, variant, pose));
        // The top is passed along because some bottoms sit higher or lower depending on it.
        if (sprite) place(*sprite, garmentPlacement(*worn, pose, wornIn(outfit, Outerwear)));
        return sprite;
    }

    Layer garmentOrBlank(AppearanceSlot slot) const {
        return outfit[slot] == kNoItem ? fromPicture(kBlankPicture) : garment(slot);
    }

    bool bottomsShow() const {
        // NekoHoody hides the bottoms in every pose, the dress only while the child sits.
        return !wears(outfit, Garment::NekoHoody) && !(isSitting(pose) && wears(outfit, Garment::Dress));
    }

    // A sitting child's feet lie in front of the top, unless that is the dress.
    // Slippers go over trouser legs.
    int shoesZ() const {
        // At z 4 the shoes tie with the top and win because they are made later. With the dress
        // they drop to z 3, behind it.
        if (isSitting(pose)) return wears(outfit, Garment::Dress) ? kBottomsZ : kTopZ;
        const bool slippers = wears(outfit, Garment::PajamaShoes1) || wears(outfit, Garment::PajamaShoes2);
        // Slippers tie with the trousers at z 3 and again win by being made later, so shoes must
        // stay after pants in buildLayers().
        return slippers ? kBottomsZ : kShoesZ;
    }

    const ChildView& child;
    // A reference, not a copy: buildLayers() changes the outfit between two layers, and the later
    // ones must see the change.
    const Outfit& outfit;
    const ChildPose pose;
    Sprite& body;
};

}  // namespace

void loadSheets(const ChildView& child) {
    const auto add = [](const std::string& sheet) {
        // An unknown code has an empty sheet name and is skipped.
        if (!sheet.empty()) engine::frameCache().addSheet(sheet);
    };
    const Outfit& outfit = child.appearance;
    add(bodySheet(outfit[SkinColor]));
    add(kFaceSheet);
    add(kBasicEyesSheet);
    add(eyesSheet(outfit[Eyes]));
    add(hairSheet(outfit[HairColor], outfit[Hair]));
    for (AppearanceSlot slot : kSlotsWithSheets) {
        if (const std::optional<Garment> worn = wornIn(outfit, slot))
            add(artFile(*worn, child.clothesColor[*worn]));
    }
}

ChildLayers buildLayers(const ChildView& child) {
    // Comes before any layer, so that the head accessory is built from the corrected outfit.
    replaceRetiredEars(child);
    ChildLayers layers;
    layers.bodySprite = ShowBody(child);
    if (!layers.bodySprite) {
        // The outfit rule applies even without a body, so ChildData ends up the same either way.
        putHoodyUnderOveralls(child.appearance);
        return layers;
    }

    LayerBuilder build(child, *layers.bodySprite);
    layers.faceSprite = build.ShowFace();
    layers.hairSprite = build.ShowHair();
    layers.eyesSprite = build.ShowEyes();
    layers.headAccessorySprite = build.ShowHeadAccessory();
    layers.outerwearSprite = build.ShowOuterwear();
    // Only now, because the hoody's sheet is not loaded yet: it shows from the next build on.
    putHoodyUnderOveralls(child.appearance);
    layers.pantsSprite = build.ShowPants();
    layers.kneesSprite = build.ShowKnees();
    layers.accessory1Sprite = build.ShowAccessory1();
    layers.accessory2Sprite = build.ShowAccessory2();
    layers.underwear1Sprite = build.ShowUnderwear1();
    layers.underwear2Sprite = build.ShowUnderwear2();
    layers.shoesSprite = build.ShowShoes();
    return layers;
}

}  // namespace mivu
