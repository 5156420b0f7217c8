#pragma once

#include "catalogue/child_codes.h"
#include "catalogue/garments.h"
#include "engine/button.h"

namespace mivu {

// The pop-up in which one child tries a garment's colours and buys them. A choice goes straight into the game
// state, bought or not, and the panel only ever shows that state.
class ColorPanel : public engine::Node {
public:
    // OK takes the panel off its parent, and then calls `onClosed`.
    ColorPanel(Garment garment, Child child, std::function<void()> onClosed);

    // The background has put back a colour that was not bought.
    void onForeground() override { refresh(); }

private:
    // Variant 0 is the swatch of the base colour.
    void ColorSwatchHandler(int variant);
    void BuyColorHandler();
    void BuyAllColorsHandler();
    void ColorPanelOkHandler();
    void goToWardrobe();

    void refresh();
    void showChoice();
    void showBuyButton();
    void showBuyAllButton();

    int& choice() const;

    Garment garment;
    Child child;
    std::function<void()> onClosed;

    engine::Ref<engine::Sprite> board;  // carries everything but `buyAllButton`
    engine::Ref<engine::Sprite> previewSprite;
    engine::Ref<engine::Sprite> selectedMarker;
    engine::Ref<engine::Button> buyButton;  // these two are null while there is no such offer
    engine::Ref<engine::Button> buyAllButton;
};

}  // namespace mivu
