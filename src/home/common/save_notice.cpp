#include "home/common/save_notice.h"

#include "engine/action.h"
#include "engine/label.h"
#include "engine/services.h"
#include "state/text.h"

namespace mivu {
namespace {

using namespace engine;

// Between the level badge and the purse, in the sky of every room; in two lines.
constexpr float kBelowTop = 180;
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
        return {"An older copy of the save\nwas found and put aside", "Найдена старая копия\nсохранения, она отложена"};
    return {"Progress is not being\nsaved at the moment", "Сейчас прогресс\nне сохраняется"};
}

}  // namespace

void showSaveNotice(Node& screen, SaveNotice notice) {
    const Words words = wordsFor(notice);
    const Rect visible = visibleArea();
    const auto label = screen.addChildAt(
        Label::create(localized(words.english, words.russian), {kCooperFont, kFontSize, kWhite, kInk, kOutline}),
        {visible.centre().x, visible.top() - kBelowTop}, kNoticeZ);
    label->shrinkToFit(kWidth);
    label->runAction(sequence({delay(kShownSeconds), fadeOut(kFadeSeconds), removeSelf()}));
}

}  // namespace mivu
