/*
 * Adds a button that opens one of three wheel screens, chosen by spinAvailable and spinEarned at
 * the time of the call. For the paid wheel it also writes the hours left until a free spin. The
 * button and its numbers are made once and not refreshed here.
 */
#include "home/rooms/wheel_button.h"

#include "engine/button.h"
#include "engine/label.h"
#include "state/clock.h"
#include "state/screens.h"
#include "state/text.h"

namespace mivu {
namespace {

using namespace engine;

constexpr int kButtonZ = 10000;
constexpr GameTime kSecondsPerHour = 3600;

GameTime hoursUntilFreeSpin() {
    if (isDueAgain(childData->spinTime)) return 0;
    // A spin is due a day after spinTime; 7200 seconds left until then give 2 hours.
    return (childData->spinTime + kSecondsPerDay - secondsOfYear()) / kSecondsPerHour;
}

void addHours(Node& room, const Button& button) {
    const auto write = [&](std::string_view text, float fontSize, Vec2 offset) {
        room.addChildAt(Label::create(text, {kCooperFont, fontSize}),
                        button.position - button.size.at(offset), kButtonZ + 1);
    };
    write(std::to_string(hoursUntilFreeSpin()), 45, {0.5, 0.2});
    write("h.", 20, {0.25, 0.2});
}

}  // namespace

void addWheelButton(Node& room, const Node& moneyBar) {
    if (childData->spinAvailable && childData->spinEarned) return;
    // At most one of the two flags is set from here on, so the order of the tests does not matter.
    const Screen wheel = childData->spinAvailable ? Screen::VideoWheel
                         : childData->spinEarned  ? Screen::FreeWheel
                                                  : Screen::PaidWheel;
    const auto button =
        Button::create(wheel == Screen::PaidWheel ? "UI/Main/NoVideoAD.png" : "UI/Main/VideoAD.png");
    button->anchor = {1, 0.7};
    button->onTap = [wheel] { openScreen(wheel); };
    room.addChildAt(button, {moneyBar.boundingBox().left(), visibleArea().top() - moneyBar.size.height / 2},
                    kButtonZ);
    // Comes after the button is placed, because the labels are positioned from the button's
    // position and size.
    if (wheel == Screen::PaidWheel) addHours(room, *button);
}

}  // namespace mivu
