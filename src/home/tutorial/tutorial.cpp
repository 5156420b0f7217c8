/*
 * Shows a page as a scene of its own: a fresh drawing of the garden, the page's sheet above it,
 * and one button on the sheet. A tap replaces the scene by one for the next page, so `page` stays
 * the same for the life of a TutorialPage. From page 4 the tap leads to the garden's screen
 * instead.
 */
#include "home/tutorial/tutorial.h"

#include "engine/button.h"
#include "home/rooms/voices.h"
#include "home/scenery/draw_main_scenes.h"
#include "state/screens.h"
#include "state/text.h"

namespace mivu {
namespace {

using namespace engine;

constexpr int kLastPage = 4;
constexpr Vec2 kButtonOnPage{307, 114};

// The language changes the ending alone, so a picture needs both files, such as Next.png and
// NextRU.png.
std::string tutorialPicture(const std::string& name) {
    return "UI/Tutorial/" + name + localized(".png", "RU.png");
}

}  // namespace

Ref<Scene> Tutorial2::createScene() {
    audio().preloadEffect(GenderedVoice(Voice::Hello, childData->gender));
    return makeScene<TutorialPage>(1);
}

void TutorialPage::init() {
    DrawMainScenes scenery;
    scenery.ShowGarden();
    addChild(scenery.sceneRoot, 0);

    const auto sheet = Sprite::create(tutorialPicture("Tutorial" + std::to_string(page)));
    addChildAt(sheet, visibleArea().centre(), 1);
    const auto button = Button::create(tutorialPicture(page < kLastPage ? "Next" : "Done"));
    button->onTap = [this] { turnPage(); };
    sheet->addChildAt(button, kButtonOnPage);
}

void TutorialPage::turnPage() const {
    if (page < kLastPage) return replaceScene(makeScene<TutorialPage>(page + 1));
    if (childData->language != Language::Russian) {
        childData->SaveOffStats();
        childData->mood = childData->hunger = childData->hygiene = childData->energy = kFullNeed;
    }
    openScreen(Screen::Garden);
}

}  // namespace mivu
