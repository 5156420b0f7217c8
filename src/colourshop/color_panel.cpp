/*
 * Builds the pop-up for one garment and one child and reacts to its buttons. A click on a swatch
 * writes the variant into the child's stored colour, and `refresh` then redraws the preview, the
 * marker and both offers from that stored value. A purchase that succeeds is saved at once and
 * redrawn the same way. OK reverts a colour that is not owned and saves before it hands control
 * back to the shop, while an offer on a garment that is not owned leads to the wardrobe instead.
 */
#include "colourshop/color_panel.h"

#include <algorithm>

#include "colourshop/garment_picture.h"
#include "state/child_data.h"
#include "state/purchases.h"
#include "state/reverts.h"
#include "state/screens.h"
#include "state/sound.h"

namespace mivu {
namespace {

using namespace engine;

// Places on the board.
constexpr float kMiddleX = 292;
constexpr Vec2 kPreviewPlace{kMiddleX, 579};
constexpr Vec2 kBuyPlace{kMiddleX, 419};
constexpr Vec2 kBaseSwatchPlace{kMiddleX, 305};
constexpr float kSwatchRowY = 218;
constexpr Vec2 kSeventhSwatchPlace{kMiddleX, 130};
constexpr Vec2 kOkPlace{123, 92};
constexpr float kSwatchPitch = 88;
constexpr int kSwatchesInRow = 6;

// The tick sits small on its swatch's lower right, and leaves the colour and the motif in sight.
constexpr Vec2 kMarkerAnchor{0.18, 0.82};
constexpr float kMarkerScale = 0.7F;

// On the screen.
constexpr Vec2 kBuyAllPlace{553, 253};

enum BoardZ { kGroundZ = 1, kPreviewZ, kMarkerZ, kBuyZ };

// The base colour has its own place above the row, variants 1 to 6 share the row, and a higher one
// goes below it. With 4 colours, variant 1 lies at x = 292 + 88 * (2 - 4 - 1) / 2 = 160 and
// variant 4 at 424, so the row stays centred on `kMiddleX`.
Vec2 swatchPlace(Garment garment, int variant) {
    if (variant == 0) return kBaseSwatchPlace;
    if (variant > kSwatchesInRow) return kSeventhSwatchPlace;
    const int inRow = std::min(garmentInfo(garment).colors.size(), kSwatchesInRow);
    return {kMiddleX + kSwatchPitch * static_cast<float>(2 * variant - inRow - 1) / 2, kSwatchRowY};
}

std::string swatchPicture(Garment garment, int variant) {
    // `colors` does not list the base colour, so variant 1 is found at index 0.
    const std::string word = variant == 0 ? "original" : artWord(garmentInfo(garment).colors[variant - 1]);
    return "UI/Coloring/" + word + ".png";
}

}  // namespace

ColorPanel::ColorPanel(Garment garment, Child child, std::function<void()> onClosed)
    : garment(garment), child(child), onClosed(std::move(onClosed)) {
    board = addChildAt(Sprite::create("UI/Coloring/place.png"), visibleArea().centre());
    board->addChildAt(clickButton("UI/Coloring/ok.png", [this] { ColorPanelOkHandler(); }), kOkPlace,
                      kGroundZ);
    board->addChildAt(Sprite::create("UI/Coloring/clothplace.png"), kPreviewPlace, kGroundZ);
    for (int variant = 0; garmentInfo(garment).hasVariant(variant); ++variant) {
        const auto choose = [this, variant] { ColorSwatchHandler(variant); };
        board->addChildAt(clickButton(swatchPicture(garment, variant), choose), swatchPlace(garment, variant),
                          kGroundZ);
    }
    selectedMarker = board->addChild(Sprite::create("UI/Coloring/selected.png"), kMarkerZ);
    selectedMarker->anchor = kMarkerAnchor;
    selectedMarker->scale = kMarkerScale;
    // Comes after the marker is made, because `showChoice` moves it.
    showChoice();
    showBuyAllButton();
}

// A reference into the shared game state, so that assigning to `choice()` changes the child's
// stored colour itself.
int& ColorPanel::choice() const {
    return childData->child(child).clothesColor[garment];
}

void ColorPanel::ColorSwatchHandler(int variant) {
    choice() = variant;
    refresh();
}

void ColorPanel::BuyColorHandler() {
    // The same button serves both offers: without the garment there is no colour to buy yet, and
    // the click leads to the wardrobe.
    if (!ownsGarment(garment)) return goToWardrobe();
    if (!buyColor(garment, choice())) return;
    childData->SaveAllData();
    refresh();
}

void ColorPanel::BuyAllColorsHandler() {
    if (!buyAllColors(garment)) return;
    childData->SaveAllData();
    refresh();
}

void ColorPanel::ColorPanelOkHandler() {
    revertUnownedColor(garment);
    childData->SaveAllData();
    // The parent may hold the last reference to this panel. Without this one, `onClosed` could be
    // destroyed together with the panel before it is called.
    const Ref<Node> keptAlive = shared_from_this();
    removeFromParent();
    onClosed();
}

void ColorPanel::goToWardrobe() {
    choice() = 0;
    // `Coloring::init` reads this page, so the shop can open again where this garment is.
    childData->coloringPage = pageOfItem(garmentInfo(garment).shopItem);
    childData->wardrobeFromColoring = true;
    // The wardrobe's try-ons are put back by these two. `returnScene` still names the room.
    rememberOutfits();
    childData->currentScene = SceneCode::Wardrobe;
    openScreen(Screen::Wardrobe);
}

void ColorPanel::refresh() {
    showChoice();
    showBuyButton();
    showBuyAllButton();
}

void ColorPanel::showChoice() {
    // The preview and the marker use the checked variant, so a stored number that the garment
    // lacks shows the base colour.
    const int variant = shownVariant(garment, choice());
    discard(previewSprite);
    previewSprite = board->addChildAt(makePreview(garment, variant), kPreviewPlace, kPreviewZ);
    selectedMarker->position = swatchPlace(garment, variant);
}

void ColorPanel::showBuyButton() {
    // The old button goes before the tests, so that an early return leaves no outdated offer on
    // the board.
    discard(buyButton);
    if (!isUnownedColor(garment, choice())) return;
    const char* picture = ownsGarment(garment) ? "UI/Coloring/buy.png" : "UI/Coloring/goto.png";
    buyButton = board->addChildAt(clickButton(picture, [this] { BuyColorHandler(); }), kBuyPlace, kBuyZ);
}

void ColorPanel::showBuyAllButton() {
    discard(buyAllButton);
    const int missingColors = missingColorCount(garment);
    if (!ownsGarment(garment) || missingColors < kFewestColorsInBundle) return;
    // The picture's name carries the count, as in `buyall5.png` for five missing colours, so each
    // count that can be offered needs its own picture.
    const std::string picture = "UI/Coloring/buyall" + std::to_string(missingColors) + ".png";
    buyAllButton = addChildAt(clickButton(picture, [this] { BuyAllColorsHandler(); }), kBuyAllPlace);
}

}  // namespace mivu
