/*
 * Orders the numbered quest cards: one for reaching a level, one for each collection bonus, and
 * one for tasting the foods. Each builder returns a Quest with its title, drawing, colour and
 * reward, and drawCard moves the drawing's two groups and the texts into the shared card. The
 * numbers in the file names follow the order of the calls.
 */
#include "catalogue/foods.h"
#include "catalogue/mini_games.h"
#include "catalogue/rewards.h"
#include "recipes/palette.h"
#include "recipes/recipes.h"

namespace art {
namespace {

struct Quest {
    std::string title;
    Svg drawing;  // with the groups "emblem" and "task"
    const char* colour;
    mivu::Reward reward;
};

Quest levelQuest() {
    const std::string level = std::to_string(mivu::kQuestLevel);
    return {"Reach level " + level,
            Svg::load("templates/quests/level.svg").setText("level", level).setText("goal", level),
            palette::kSky, mivu::kQuestLevelReward};
}

Quest medalQuest(const mivu::CollectionBonus& bonus) {
    struct Look {
        const char* word;
        const char* drawing;
        const char* colour;
    };
    constexpr Look kLooks[] = {{"Bronze", "bronze-medal", palette::kGrass},
                               {"Silver", "silver-medal", palette::kLilac},
                               {"Gold", "gold-medal", palette::kPink}};
    // The medal's enum value is the index, so bronze, silver and gold have to be 0, 1 and 2 for
    // the words and colours to match.
    const Look& look = kLooks[static_cast<size_t>(bonus.medal)];
    Svg drawing = Svg::load("templates/quests/medals.svg");
    drawing.setText("count", "×" + std::to_string(std::size(mivu::kMiniGames)))
        .place(Svg::load("parts/fairground.svg").part(look.drawing), "", "medal");
    return {std::string(look.word) + " in every game", drawing, look.colour, {bonus.gold, bonus.crystals}};
}

Quest foodQuest() {
    return {"Taste every food",
            Svg::load("templates/quests/foods.svg").setText("count", "×" + std::to_string(mivu::kFoodCount)),
            palette::kPeach, mivu::kEveryFoodReward};
}

Svg drawCard(const Quest& quest) {
    // Peach in the template stands for the quest's colour. It is swapped before the emblem and
    // task are placed, so peach inside those stays as drawn.
    return Svg::load("templates/quests/card.svg")
        .recolour({{palette::kPeach, quest.colour}})
        .setText("title", quest.title)
        .setText("gold", std::to_string(quest.reward.gold))
        .setText("crystals", std::to_string(quest.reward.crystals))
        .place(quest.drawing.part("emblem"), "", "emblem")
        .place(quest.drawing.part("task"), "", "task");
}

}  // namespace

void orderQuests(Bakery& bakery) {
    // Raised before use, so the level quest is 1.png. With three bonuses they take 2 to 4 and the
    // food quest 5, and a bonus added to the list moves the food quest up by one.
    int count = 0;
    const auto order = [&](const Quest& quest) {
        bakery.picture("UI/Quests/" + std::to_string(++count) + ".png", drawCard(quest));
    };
    order(levelQuest());
    for (const mivu::CollectionBonus& bonus : mivu::kCollectionBonuses) order(medalQuest(bonus));
    order(foodQuest());
}

}  // namespace art
