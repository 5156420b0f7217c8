/*
 * Puts a message board with an OK button on a screen unless the same message is already there. An
 * OpenMessage node holds the whole pop-up and also marks it: the search looks for that type among
 * the screen's direct children, and OK removes it with everything inside.
 */
#include "home/common/message_popup.h"

#include <algorithm>

#include "engine/label.h"
#include "engine/services.h"
#include "home/common/ok_button.h"
#include "state/text.h"

namespace mivu {
namespace {

using namespace engine;

constexpr float kTextX = 209;
constexpr float kTextWidth = 360;

struct OpenMessage : Node {
    explicit OpenMessage(std::string_view english) : english(english) {}

    // Keeps no copy, so the text must outlive the node, as a string literal does.
    const std::string_view english;
};

bool isShowing(const Node& screen, std::string_view english) {
    return std::ranges::any_of(screen.children(), [&](const Ref<Node>& child) {
        const auto* open = dynamic_cast<const OpenMessage*>(child.get());
        return open && open->english == english;
    });
}

}  // namespace

void MessagePopup::showOn(Node& screen) const {
    if (isShowing(screen, english)) return;
    const auto popup = screen.addChild(std::make_shared<OpenMessage>(english), z);
    const auto panel =
        popup->addChildAt(Sprite::create("UI/ShopUI/NotEnoughMoneyBack.png"), visibleArea().centre());

    // White needs an outline to stand out from the cream board.
    const TextStyle style{kCooperFont, 33, colour, kInk, colour == kWhite ? 3.0F : 0.0F};
    const auto text = panel->addChildAt(Label::create(localized(english, russian), style), {kTextX, textY});
    text->shrinkToFit(kTextWidth);

    // The button lies inside the popup that it removes, so a plain reference is enough and avoids
    // an ownership cycle.
    panel->addChildAt(makeOkButton([&open = *popup] { open.removeFromParent(); }),
                      {panel->size.width / 2, okY});
}

}  // namespace mivu
