/*
 * Draws the game menu: a button and a how-to-play picture for each mini-game, the sheet of medals
 * and empty trophies, and the result panel. The looks here give titles and colours, while asset
 * names and the scores for medals come from the catalogue. Each game's own artwork is set into
 * shared templates, so a new game needs a row here, a catalogue entry and a drawing of its own.
 */
#include <map>

#include "catalogue/mini_games.h"
#include "recipes/button.h"
#include "recipes/palette.h"
#include "recipes/panel.h"
#include "recipes/recipes.h"

namespace art {
namespace {

using mivu::Medal;
using mivu::MiniGame;

// The colour paints both the face of the game's button and the banner of its how-to-play picture.
struct GameLook {
    MiniGame game;
    const char* title;
    const char* colour;
};

constexpr GameLook kGameLooks[] = {
    {MiniGame::Slice, "Slice", palette::kRed},
    {MiniGame::MemoryCards, "Memory Cards", palette::kLilac},
    {MiniGame::Numbers, "Numbers", palette::kPeach},
    {MiniGame::FallingBlocks, "Falling Blocks", palette::kGrass},
    {MiniGame::CandyMatch, "Candy Match", palette::kPink},
    {MiniGame::ColorTap, "Color Tap", palette::kSun},
    {MiniGame::SlidePuzzle, "Slide Puzzle", palette::kLilac},
    {MiniGame::Sky, "Sky", palette::kPeach},
    {MiniGame::Evade, "Evade", palette::kRed},
    {MiniGame::Pursuers, "Pursuers", palette::kGrass},
    {MiniGame::CleanUp, "Clean Up", palette::kPink},
};
// This compares the lengths alone. A game listed twice in place of another would still pass, so
// check the rows when adding one.
static_assert(std::size(kGameLooks) == std::size(mivu::kMiniGames));

// The name picks the medal's drawing and the text that takes its score, as in "gold-medal" and
// "gold-score".
struct MedalLook {
    Medal medal;
    std::string name;
    const char* colour;
};

const MedalLook kMedalLooks[] = {
    {Medal::Bronze, "bronze", "#f0a568"},
    {Medal::Silver, "silver", "#e4ecf5"},
    {Medal::Gold, "gold", "#ffd23f"},
};

// The template's medal is drawn in gold, so the gold trophy keeps its colour and the other two are
// repainted.
constexpr const char* kTemplateMedal = "#ffd23f";
constexpr const char* kTemplateBannerTail = "#c58956";
constexpr const char* kResultPaper = "#7463c9";  // dark enough for white and yellow figures

// A game's own drawings are in templates/games/<button name>.svg: the groups "cover" (336 x 136) for its
// button, and "lesson" (520 x 380) and "caption" (520 x 90) for its how-to-play picture.
void orderGame(Bakery& bakery, const GameLook& look) {
    const mivu::MiniGameInfo& game = mivu::miniGameInfo(look.game);
    Svg button = Svg::load("templates/game_menu/button.svg").setText("title", look.title);
    Svg howToPlay = Svg::load("templates/game_menu/how_to_play.svg").setText("title", look.title);
    // The template is recoloured while it is still bare. The panel and the game's own lesson and
    // caption come later and keep their colours, even where they use the same peach.
    howToPlay.recolour(
        {{palette::kPeach, look.colour}, {kTemplateBannerTail, mix(look.colour, palette::kOutline, 0.3)}});
    howToPlay.place(panel(600, 652), "", "board");
    for (const MedalLook& medal : kMedalLooks)
        howToPlay.setText(medal.name + "-score", std::to_string(game.scoreFor(medal.medal)));

    // The catalogue's button name is also the file name of the game's drawing, so renaming one
    // means renaming the other.
    const Svg own = Svg::load(std::string("templates/games/") + game.buttonName + ".svg");
    button.place(own.part("cover"), "", "cover");
    howToPlay.place(own.part("lesson"), "", "lesson").place(own.part("caption"), "", "caption");
    bakery.picture(game.buttonPicture(), buttonFace(360, 166, look.colour).place(button));
    bakery.picture(game.tutorialPicture(), howToPlay);
}

Svg emptyTrophy(const MedalLook& look, int score) {
    Svg trophy = Svg::load("templates/game_menu/empty_trophy.svg").recolour({{kTemplateMedal, look.colour}});
    // Three digits need a smaller font to fit the trophy, and a new baseline to go with it. A
    // score of 99 keeps the template's size.
    if (score >= 100) trophy.setAttribute("score", "font-size", "19").setAttribute("score", "y", "44");
    return trophy.setText("score", std::to_string(score));
}

void orderTrophies(Bakery& bakery) {
    std::map<std::string, Svg> drawings;  // games with equal scores share a frame
    for (const MedalLook& look : kMedalLooks) {
        const Svg medal = Svg::load("parts/fairground.svg").part(look.name + "-medal");
        // The point (28, 32) is the middle of the 56 by 64 frame.
        drawings.emplace(mivu::trophyFrame(look.medal),
                         Svg::blank(56, 64).place(medal, translate(28, 32, 0.58)));
        // An entry whose frame name is already there is dropped, so the first drawing under a name
        // stays. That is harmless only while equal names mean equal drawings.
        for (const mivu::MiniGameInfo& game : mivu::kMiniGames)
            drawings.emplace(game.emptyTrophyFrame(look.medal), emptyTrophy(look, game.scoreFor(look.medal)));
    }
    std::vector<Frame> frames;
    // The map hands out its frames sorted by name, so their order on the sheet does not depend on
    // the order of the games.
    for (const auto& [name, drawing] : drawings) frames.push_back({name, drawing});
    bakery.sheet(mivu::kTrophySheet, frames);
}

}  // namespace

void orderGameMenu(Bakery& bakery) {
    for (const GameLook& look : kGameLooks) orderGame(bakery, look);
    orderTrophies(bakery);
    // It closes the how-to-play pictures; the creation screens share it.
    bakery.picture("UI/ChildCreationScene/DoneButton.png",
                   iconButton(220, 90, palette::kYesGreen, sharedIcon("tick")));
    bakery.picture(
        "UI/GameSelectionScene/GameOver.png",
        Svg::load("templates/game_menu/result.svg").place(panel(474, 366, kResultPaper), "", "board"));
}

}  // namespace art
