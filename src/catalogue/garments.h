#pragma once

#include <optional>
#include <string>

#include "catalogue/appearance_slot.h"
#include "catalogue/price.h"

namespace mivu {

// The clothes that come in colours. Variant 0 of each is its base colour; the colour shop sells the others.
enum class Garment {
    TShirt,
    Dress,
    ModernShirt1,
    ModernShirt2,
    SchoolShirt,
    Hoody,
    PajamaShirt1,
    PajamaShirt2,
    NekoHoody,
    Shorts,
    ModernShorts1,
    ModernShorts2,
    SchoolSkirt,
    Overalls,
    PajamaPants1,
    PajamaPants2,
    Headphones_1,
    Headphones_2,
    NekoEars,
    WitchHat,
    DogEars,
    DeerEars,
    ModernBracelets1,
    ModernBracelets2,
    Wings1,
    Wings2,
    ModernShoes1,
    ModernShoes2,
    SchoolShoes,
    PajamaShoes1,
    PajamaShoes2,
    NekoShoes,
    Panties1,
    Panties2,
    Bra,
};

inline constexpr auto kGarments = enumValues<Garment, 35>();

// The colour variant chosen for each garment. A damaged save can put any integer here.
using GarmentColors = EnumArray<Garment, int, kGarments.size()>;

enum class SwatchColor {
    Turquoise,
    Yellow,
    Pink,
    Blue,
    Red,
    Green,
    Purple,
    Orange,
    White,
    Black,
    Grey,
    BlackWhite,
    WhiteBlack
};

inline constexpr auto kSwatchColors = enumValues<SwatchColor, 13>();

using SwatchList = ShortList<SwatchColor, 7>;

constexpr int kItemsPerPage = 6;

// Items and pages of the colour shop both count from 1.
constexpr int pageOfItem(int shopItem) {
    return (shopItem - 1) / kItemsPerPage + 1;
}

constexpr int kColoringPageCount = pageOfItem(kGarments.size());

struct GarmentInfo {
    const char* name;
    AppearanceSlot slot;
    int code;
    int shopItem;        // its place in the colour shop
    int firstOwnedKey;   // variant 1 is saved as owned under "IO" and this number, the others follow
    int colorKey;        // the first child's choice is saved under "CA" and this number
    int secondColorKey;  // and the second child's under this one
    SwatchList colors;   // variant k is colors[k - 1]
    float previewScale = 1;

    // Head accessories and wings are one picture for all poses; the others are sheets with a frame for each.
    constexpr bool isImage() const {
        return slot == AppearanceSlot::HeadAccessory || slot == AppearanceSlot::Accessory2;
    }
    constexpr bool hasVariant(int variant) const { return variant >= 0 && variant <= colors.size(); }
};

const GarmentInfo& garmentInfo(Garment garment);

// The garment worn under a code; none for an empty slot, for skin, hair and eyes and for unknown codes.
std::optional<Garment> findGarment(AppearanceSlot slot, int code);
std::optional<Garment> findGarmentByShopItem(int shopItem);

bool wears(const Outfit& outfit, Garment garment);
void putOn(Outfit& outfit, Garment garment);

// "TShirt", "TShirt2", "Wings1-6", "RedNekoEars"; empty for a variant that the garment does not have.
std::string artWord(Garment garment, int variant);

// The variant's sheet, or its picture if the garment is an image; empty like the art word.
std::string artFile(Garment garment, int variant);

// "turquoise", "blackwhite": the word in a swatch's picture name.
std::string artWord(SwatchColor color);

// The colour variants on sale, of all garments together.
constexpr int kColorVariantCount = 181;

// A variant's place among them; none for the base colour and for a variant that the garment does not have.
std::optional<int> colorFlag(Garment garment, int variant);

constexpr Price colorPrice = inCrystals(3);

// With at least this many colours of a garment missing, all are offered together, one of them free.
constexpr int kFewestColorsInBundle = 3;

constexpr Price colorBundlePrice(int missingColors) {
    return {colorPrice.amount * (missingColors - 1), colorPrice.currency};
}

}  // namespace mivu
