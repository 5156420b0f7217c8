/*
 * Orders the corner buttons, the daily reward panel and its day cards, and passes the privacy page
 * through to the output. The rewards come from the catalogue's list, whose length sets the number
 * of cards. Each card is laid over a button face of its day's colour.
 */
#include "baker/sources.h"
#include "catalogue/rewards.h"
#include "recipes/button.h"
#include "recipes/palette.h"
#include "recipes/panel.h"
#include "recipes/recipes.h"

namespace art {
namespace {

using mivu::kDailyRewards;

// Indexed by day from zero. The array takes its length from the rewards, so with fewer than seven
// of them this fails to compile, and with more the extra days hold null pointers until a colour is
// added.
constexpr std::array<const char*, kDailyRewards.size()> kDayColours{
    palette::kSky,   palette::kGrass, palette::kPink, palette::kLilac,
    palette::kPeach, "#7fe0cf",       palette::kSun};

struct CornerButton {
    const char* asset;
    const char* colour;
    const char* icon;
};

constexpr CornerButton kCornerButtons[] = {
    {"UI/MainMenu/PrivacyPolicy.png", palette::kLilac, "shield"},
    {"UI/MainMenu/SoundOn.png", "#4fb6e8", "sound-on"},
    {"UI/MainMenu/SoundOff.png", "#b8c0cc", "sound-off"},
};

void orderDay(Bakery& bakery, size_t index) {
    const mivu::Reward& reward = kDailyRewards[index];
    // Index 0 is day 1, and that number names both the prize part and the file, as in day1 and
    // day1.png.
    const std::string day = std::to_string(index + 1);
    const bool isLast = index + 1 == kDailyRewards.size();
    Svg card = Svg::load(isLast ? "templates/daily_reward/last_day.svg" : "templates/daily_reward/day.svg");
    card.setText("day", day)
        .setText("gold", std::to_string(reward.gold))
        .setText("crystals", std::to_string(reward.crystals))
        .place(Svg::load("templates/daily_reward/prizes.svg").part("day" + day), "", "prize");
    if (reward.crystals == 0) card.remove("crystal-prize");
    bakery.picture("UI/MainMenu/DailyRewards/day" + day + ".png",
                   buttonFace(card.width(), card.height(), kDayColours[index]).place(card));
}

}  // namespace

// A 96 unit button with 14 units added on each side makes the 124 unit canvas of the corner
// buttons.
void orderMainMenu(Bakery& bakery) {
    const Svg icons = Svg::load("parts/menu_icons.svg");
    // The game sets these flush in the screen's corners, so they bring their own margin.
    for (const CornerButton& row : kCornerButtons)
        bakery.picture(row.asset,
                       iconButton(96, 96, row.colour, icons.part(row.icon)).setCanvas(-14, -14, 124, 124));

    bakery.picture(
        "UI/MainMenu/DailyRewards/bg.png",
        Svg::load("templates/daily_reward/panel.svg").place(panel(394, 472).remove("stitches"), "", "board"));
    bakery.picture("UI/MainMenu/DailyRewards/ok.png",
                   iconButton(160, 72, palette::kYesGreen, sharedIcon("tick")));
    for (size_t index = 0; index < kDailyRewards.size(); ++index) orderDay(bakery, index);

    std::string privacy = readSource("pages/privacy.html");
    // The function keeps its own copy of the text, since the local string is gone once this recipe
    // returns.
    bakery.file("privacy.html", privacy, [privacy] { return privacy; });
}

}  // namespace art
