#include "home/common/save_notice.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/action.h"
#include "engine/button.h"
#include "engine/label.h"
#include "engine/services.h"
#include "state/text.h"

namespace mivu {
namespace {

using namespace engine;

// At the top, or lower or to a side where a button or a text is there: every control, the purse and the
// score stay in sight.
constexpr float kTopMargin = 16;
constexpr float kMargin = 8;  // from what stays in sight, and from the sides
constexpr float kRowStep = 8;
constexpr float kWidth = 340;  // a wider line is set smaller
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
     "The save could not be read,\nso a new game has begun;\nthe old one is kept beside it",
     "Сохранённую игру не удалось\nпрочитать: начата новая,\nа старая оставлена рядом"},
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

// What shows of each: a list cut by its view shows only some of its rows.
void gatherToBeRead(const Node& node, std::vector<Rect>& found) {
    for (const Ref<Node>& child : node.children()) {
        if (!child->visible) continue;
        if (isToBeRead(child)) found.push_back(child->shownBox());
        gatherToBeRead(*child, found);
    }
}

// The highest place in which a box of this size covers none of `kept`, with a margin, and as near the
// middle as it can be there.
std::optional<Vec2> freePlace(Size size, const std::vector<Rect>& kept) {
    const Rect visible = visibleArea();
    for (float top = visible.top() - kTopMargin; top - size.height >= visible.bottom(); top -= kRowStep) {
        const Rect row{{visible.left(), top - size.height - kMargin},
                       {visible.size.width, size.height + 2 * kMargin}};
        // Spans of the row that something to be read takes, and the right side.
        std::vector<std::pair<float, float>> blocked{{visible.right(), INFINITY}};
        for (const Rect& box : kept) {
            if (box.overlaps(row)) blocked.emplace_back(box.left() - kMargin, box.right() + kMargin);
        }
        std::ranges::sort(blocked);
        std::optional<float> best;
        float from = visible.left() + kMargin;
        for (const auto& [left, right] : blocked) {
            const float to = std::min(left, visible.right() - kMargin);
            if (to - from >= size.width) {
                const float x = std::clamp(visible.centre().x, from + size.width / 2, to - size.width / 2);
                if (!best || std::abs(x - visible.centre().x) < std::abs(*best - visible.centre().x))
                    best = x;
            }
            from = std::max(from, right);
        }
        if (best) return Vec2{*best, top - size.height / 2};
    }
    return std::nullopt;
}

}  // namespace

void showSaveNotice(Node& screen, SaveNotice notice) {
    const Words& words = *std::ranges::find(kWords, notice, &Words::notice);
    std::vector<Rect> kept;
    gatherToBeRead(screen, kept);
    const auto label = std::make_shared<Notice>(localized(words.english, words.russian),
                                                TextStyle{kCooperFont, kFontSize, kWhite, kInk, kOutline});
    label->shrinkToFit(kWidth);
    // Every screen has a free place; were one to have none, the top would do the least harm.
    const Rect visible = visibleArea();
    const Vec2 top{visible.centre().x, visible.top() - kTopMargin - label->size.height / 2};
    screen.addChildAt(label, freePlace(label->size, kept).value_or(top), kNoticeZ);
    label->show();
}

}  // namespace mivu
