/*
 * Looks up the coloured garments in one constant table whose rows stand in the order of Garment,
 * so that a garment's number is its row. An outfit holds just a code per slot, and the two
 * searches lead from a code or a shop item back to the garment; the other functions start from the
 * garment itself. Colours are kept apart from the outfit as variant numbers, which count through a
 * row's colour list from 1. Art words, art files and colour flags rest on that numbering.
 */
#include "catalogue/garments.h"

#include <cctype>

namespace mivu {
namespace {

using enum AppearanceSlot;
using enum SwatchColor;

// The position of a colour is its variant number, so the order matters: variant 2 is yellow here
// but pink in kNoYellow. Owned keys run on from a row's first one, so a list that grows needs free
// keys behind it: the TShirt's six take 139 to 144, and the Dress begins at 145.
constexpr SwatchList kSixColors{Turquoise, Yellow, Pink, Blue, Red, Green};
constexpr SwatchList kNoYellow{Turquoise, Pink, Blue, Red, Green};
constexpr SwatchList kNoBlue{Turquoise, Yellow, Pink, Red, Green};
constexpr SwatchList kNoRed{Turquoise, Yellow, Pink, Blue, Green};

// clang-format off
constexpr EnumArray<Garment, GarmentInfo, kGarments.size()> kTable{{{
    // name, slot, code, shop item, three key numbers, colours, preview scale
    {"TShirt",           Outerwear,     1, 1,  139, 73, 76, kSixColors},
    {"Dress",            Outerwear,     2, 2,  145, 74, 77, kSixColors},
    {"ModernShirt1",     Outerwear,     3, 19, 151, 23, 48, kNoYellow},
    {"ModernShirt2",     Outerwear,     4, 22, 156, 24, 49, kNoYellow},
    {"SchoolShirt",      Outerwear,     5, 13, 161, 25, 50, kSixColors},
    {"Hoody",            Outerwear,     6, 27, 167, 26, 51, kNoYellow},
    {"PajamaShirt1",     Outerwear,     7, 7,  172, 27, 52, kNoYellow},
    {"PajamaShirt2",     Outerwear,     8, 10, 177, 28, 53, kNoRed},
    {"NekoHoody",        Outerwear,     9, 31, 182, 29, 54, kSixColors, 0.8f},
    {"Shorts",           Pants,         1, 3,  188, 75, 78, kSixColors},
    {"ModernShorts1",    Pants,         2, 20, 194, 30, 55, kNoYellow},
    {"ModernShorts2",    Pants,         3, 23, 199, 31, 56, kNoYellow},
    {"SchoolSkirt",      Pants,         4, 14, 204, 32, 57, kNoBlue},
    {"Overalls",         Pants,         5, 30, 209, 33, 58, kNoBlue},
    {"PajamaPants1",     Pants,         6, 8,  214, 34, 59, kNoYellow},
    {"PajamaPants2",     Pants,         7, 11, 219, 35, 60, kNoRed},
    {"Headphones_1",     HeadAccessory, 1, 25, 224, 36, 61, kNoYellow},
    {"Headphones_2",     HeadAccessory, 2, 28, 229, 37, 62, kNoYellow},
    {"NekoEars",         HeadAccessory, 3, 16, 320, 91, 92, {Black, Orange}},
    {"WitchHat",         HeadAccessory, 6, 33, 303, 85, 86, {Turquoise, Yellow, Pink, Blue, Red, Green, Purple}, 0.7f},
    {"DogEars",          HeadAccessory, 7, 17, 312, 87, 88, {BlackWhite, Black, White, Grey}},
    {"DeerEars",         HeadAccessory, 8, 18, 316, 89, 90, {White, Black, BlackWhite, WhiteBlack}},
    {"ModernBracelets1", Accessory1,    1, 26, 234, 38, 63, kNoYellow},
    {"ModernBracelets2", Accessory1,    2, 29, 239, 39, 64, kNoYellow},
    {"Wings1",           Accessory2,    1, 32, 244, 40, 65, {Turquoise, Yellow, Pink, Blue, Red, Purple}, 0.6f},
    {"Wings2",           Accessory2,    2, 35, 250, 41, 66, {Turquoise, Yellow, Pink, Red, Green, Purple}, 0.6f},
    {"ModernShoes1",     Shoes,         1, 21, 256, 42, 67, kNoYellow},
    {"ModernShoes2",     Shoes,         2, 24, 261, 43, 68, kNoYellow},
    {"SchoolShoes",      Shoes,         3, 15, 266, 44, 69, kSixColors},
    {"PajamaShoes1",     Shoes,         4, 9,  272, 45, 70, kNoYellow},
    {"PajamaShoes2",     Shoes,         5, 12, 277, 46, 71, kNoRed},
    {"NekoShoes",        Shoes,         6, 34, 282, 47, 72, kSixColors},
    {"Panties1",         Underwear1,    1, 5,  288, 79, 82, kNoBlue},
    {"Panties2",         Underwear1,    2, 6,  293, 80, 83, kNoBlue},
    {"Bra",              Underwear2,    1, 4,  298, 81, 84, kNoBlue},
}}};
// clang-format on

constexpr const char* kNekoEarsWords[] = {"WhiteNekoEars", "BlackNekoEars", "RedNekoEars"};
// One word more than there are swatches, since the base colour has a word here too.
static_assert(std::size(kNekoEarsWords) == kTable[Garment::NekoEars].colors.size() + 1);

// The words follow the order of SwatchColor, which is the index.
constexpr EnumArray<SwatchColor, const char*, kSwatchColors.size()> kSwatchWords{
    {"turquoise", "yellow", "pink", "blue", "red", "green", "purple", "orange", "white", "black", "grey",
     "blackwhite", "whiteblack"}};

// Adds up the colours of the first rows, base colours not counted: 2 gives 12, six each for TShirt
// and Dress, and 0 gives 0.
constexpr int variantsOfFirst(int garmentCount) {
    int count = 0;
    for (int i = 0; i < garmentCount; ++i) count += kTable.values[i].colors.size();
    return count;
}
// A colour added to a row stops the build until kColorVariantCount follows, so the flags fill 0 to
// 180 without gaps.
static_assert(variantsOfFirst(kGarments.size()) == kColorVariantCount);

}  // namespace

const GarmentInfo& garmentInfo(Garment garment) {
    return kTable[garment];
}

// Codes repeat from slot to slot, so both must match: code 1 is the TShirt in Outerwear and Shorts
// in Pants. No row has code 0, so an empty slot finds nothing.
std::optional<Garment> findGarment(AppearanceSlot slot, int code) {
    for (Garment garment : kGarments) {
        if (kTable[garment].slot == slot && kTable[garment].code == code) return garment;
    }
    return std::nullopt;
}

std::optional<Garment> findGarmentByShopItem(int shopItem) {
    for (Garment garment : kGarments) {
        if (kTable[garment].shopItem == shopItem) return garment;
    }
    return std::nullopt;
}

bool wears(const Outfit& outfit, Garment garment) {
    return outfit[kTable[garment].slot] == kTable[garment].code;
}

// Replaces whatever code the slot held and leaves the other slots alone: a Dress takes the
// TShirt's place but does not clear Pants.
void putOn(Outfit& outfit, Garment garment) {
    outfit[kTable[garment].slot] = kTable[garment].code;
}

std::string artWord(Garment garment, int variant) {
    // Turns away negative and too large numbers before they can index kNekoEarsWords.
    if (!kTable[garment].hasVariant(variant)) return "";
    if (garment == Garment::NekoEars) return kNekoEarsWords[variant];

    std::string word = kTable[garment].name;
    if (variant == 0) return word;
    // The dash keeps a name's own digit apart from the variant: ModernShirt1 in variant 2 is
    // "ModernShirt1-2", not "ModernShirt12".
    if (std::isdigit(static_cast<unsigned char>(word.back()))) word += '-';
    return word + std::to_string(variant);
}

std::string artFile(Garment garment, int variant) {
    const std::string word = artWord(garment, variant);
    if (word.empty()) return "";
    return "Child/Clothes/" + word + (kTable[garment].isImage() ? ".png" : ".plist");
}

std::string artWord(SwatchColor color) {
    return kSwatchWords[color];
}

std::optional<int> colorFlag(Garment garment, int variant) {
    if (variant == 0 || !kTable[garment].hasVariant(variant)) return std::nullopt;
    // For ModernShirt1 in variant 2, the two rows before it hold 12 colours, and 12 + 2 - 1 gives
    // flag 13. A colour put in ahead shifts the flags of all that follow.
    return variantsOfFirst(static_cast<int>(garment)) + variant - 1;
}

}  // namespace mivu
