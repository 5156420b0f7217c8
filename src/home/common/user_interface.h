#pragma once

#include "catalogue/furnishings.h"
#include "engine/button.h"
#include "engine/label.h"
#include "engine/loading_bar.h"

namespace mivu {

// The in-room bar. It makes every piece, in its place and with its handler, and adds none: a room adds them
// all, and other screens borrow `moneyBar` or `backButton`. Its numbers are blank until they are refreshed.
struct UserInterface {
    // The way to a room, which also shows the need that is looked after there.
    struct RoomTab {
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Sprite> back;
        engine::Ref<engine::LoadingBar> needBar;
        engine::Ref<engine::Label> needLabel;  // on `button`
    };

    UserInterface();

    // Each brings its pieces up to date, cheaply enough for every frame.
    void UpdateStatBars();
    void SetStatsPercentBars();
    void SetExpBar();
    void ShowMoney();
    // Amounts that are not yet the balance, such as a prize that the player has not been shown.
    void ShowMoney(int gold, int crystals);

    EnumArray<Room, RoomTab, kRooms.size(), 1> roomTabs;
    engine::Ref<engine::Button> wardrobeButton;
    engine::Ref<engine::Button> coloringButton;
    engine::Ref<engine::Button> interiorButton;
    engine::Ref<engine::Button> questsButton;
    engine::Ref<engine::Button> backButton;  // saves, and goes to `returnScene`

    engine::Ref<engine::Button> moneyBar;  // carries the next two
    engine::Ref<engine::Label> goldLabel;
    engine::Ref<engine::Label> crystalLabel;

    engine::Ref<engine::Sprite> levelBarBack;  // carries the rest of the level badge
    engine::Ref<engine::LoadingBar> expBar;
    engine::Ref<engine::Label> levelLabel;

private:
    void makeRoomTabs();
    void makeSideButtons();
    void makeMoneyBar();
    void makeLevelBadge();
};

}  // namespace mivu
