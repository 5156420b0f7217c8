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
// The player may not be looking when it comes, at the start above all, so it waits for a touch.
constexpr double kLongestShown = 10;
constexpr double kFadeSeconds = 1;
constexpr double kFadeOnTouch = 0.3;

struct Words {
    SaveNotice notice;
    const char* english;
    const char* russian;
};

constexpr Words kWords[] = {
    {SaveNotice::NotSaving, "Progress is not being\nsaved at the moment", "Сейчас прогресс\nне сохраняется"},
    {SaveNotice::PartSetAside, "An older copy of the save\nwas found and put aside",
     "Найдена старая копия\nсохранения, она отложена"},
    {SaveNotice::SaveSetAside,
     "The saved game could not be read,\nso a new game has begun.\nThe old one is kept beside it",
     "Сохранённую игру не удалось\nпрочитать, начата новая.\nСтарая оставлена рядом"},
};

// Goes at the first touch, which it lets through to whatever is under it.
class Notice : public Label {
public:
    using Label::Label;

    void show() { runAction(sequence({delay(kLongestShown), fadeOut(kFadeSeconds), removeSelf()})); }

private:
    bool onTouchBegan(Vec2 /*point*/) override {
        if (!touched) {
            touched = true;
            stopAllActions();
            runAction(sequence({fadeOut(kFadeOnTouch), removeSelf()}));
        }
        return false;
    }

    bool touched = false;
};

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
               ((readable && child->worldBox().overlaps(notice.worldBox())) ||
                coversSomethingToRead(*child, notice));
    });
}

}  // namespace

void showSaveNotice(Node& screen, SaveNotice notice) {
    const Words& words = *std::ranges::find(kWords, notice, &Words::notice);
    const Rect visible = visibleArea();
    const auto label =
        screen.addChildAt(std::make_shared<Notice>(localized(words.english, words.russian),
                                                   TextStyle{kCooperFont, kFontSize, kWhite, kInk, kOutline}),
                          {visible.centre().x, visible.top() - kPlacesBelowTop[0]}, kNoticeZ);
    label->shrinkToFit(kWidth);
    const auto* place = std::ranges::find_if(kPlacesBelowTop, [&](float belowTop) {
        label->position.y = visible.top() - belowTop;
        return !coversSomethingToRead(screen, *label);
    });
    label->position.y = visible.top() - (place != std::end(kPlacesBelowTop) ? *place : kPlacesBelowTop[0]);
    label->show();
}

}  // namespace mivu
