#include "home/common/save_notice.h"

#include <algorithm>

#include "engine/action.h"
#include "engine/button.h"
#include "engine/label.h"
#include "engine/services.h"
#include "state/text.h"

namespace mivu {
namespace {

using namespace engine;

// In two lines at the top, or lower where a button or a text is there, as in the rooms: every control, the
// purse and the score stay in sight.
constexpr float kPlacesBelowTop[] = {62, 180, 290};
constexpr float kWidth = 280;
constexpr float kFontSize = 24;
constexpr float kOutline = 3;
constexpr int kNoticeZ = 2000;
constexpr double kShownSeconds = 6;
constexpr double kFadeSeconds = 1;

struct Words {
    const char* english;
    const char* russian;
};

Words wordsFor(SaveNotice notice) {
    if (notice == SaveNotice::PartSetAside)
        return {"An older copy of the save\nwas found and put aside",
                "Найдена старая копия\nсохранения, она отложена"};
    return {"Progress is not being\nsaved at the moment", "Сейчас прогресс\nне сохраняется"};
}

bool overlap(const Rect& one, const Rect& other) {
    return one.left() < other.right() && other.left() < one.right() && one.bottom() < other.top() &&
           other.bottom() < one.top();
}

bool isLabel(const Ref<Node>& node) {
    return dynamic_cast<const Label*>(node.get()) != nullptr;
}

// A button, a text, or a board with a text on it, such as the purse.
bool isToBeRead(const Ref<Node>& node) {
    return dynamic_cast<const Button*>(node.get()) || isLabel(node) ||
           std::ranges::any_of(node->children(), isLabel);
}

bool coversSomethingToRead(const Node& node, const Node& notice) {
    return std::ranges::any_of(node.children(), [&](const Ref<Node>& child) {
        const bool readable = isToBeRead(child);
        return child.get() != &notice && child->visible &&
               ((readable && overlap(child->worldBox(), notice.worldBox())) ||
                coversSomethingToRead(*child, notice));
    });
}

}  // namespace

void showSaveNotice(Node& screen, SaveNotice notice) {
    const Words words = wordsFor(notice);
    const Rect visible = visibleArea();
    const auto label = screen.addChildAt(Label::create(localized(words.english, words.russian),
                                                       {kCooperFont, kFontSize, kWhite, kInk, kOutline}),
                                         {visible.centre().x, visible.top() - kPlacesBelowTop[0]}, kNoticeZ);
    label->shrinkToFit(kWidth);
    const auto* place = std::ranges::find_if(kPlacesBelowTop, [&](float belowTop) {
        label->position.y = visible.top() - belowTop;
        return !coversSomethingToRead(screen, *label);
    });
    label->position.y = visible.top() - (place != std::end(kPlacesBelowTop) ? *place : kPlacesBelowTop[0]);
    label->runAction(sequence({delay(kShownSeconds), fadeOut(kFadeSeconds), removeSelf()}));
}

}  // namespace mivu
