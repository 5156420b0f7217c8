#pragma once

#include "engine/scene.h"
#include "home/common/blink_timer.h"
#include "home/common/child_on_screen.h"
#include "home/common/level_up_popup.h"
#include "home/common/user_interface.h"
#include "home/scenery/draw_main_scenes.h"

namespace mivu {

// What the four rooms have in common: the bar, the wheel button, the level-up pop-up, the scenery, the
// blinking children and the finger that looks after them.
class RoomScreen : public engine::Layer {
public:
    void update(float seconds) final;

    bool onTouchBegan(engine::Vec2 point) override;
    void onTouchMoved(engine::Vec2 point) override { dragPoint = point; }
    void onTouchEnded(engine::Vec2 /*point*/) override { fingerDown = false; }
    void onTouchCancelled(engine::Vec2 /*point*/) override { fingerDown = false; }

protected:
    static constexpr int kBarZ = 10;
    static constexpr int kActionButtonZ = 1100;

    explicit RoomScreen(int levelUpZ = kLevelUpPopupZ) : levelUpZ(levelUpZ) {}

    // The room's own work in each frame.
    virtual void updateRoom() = 0;
    // The eyes that the child has between blinks; none while it is not to blink.
    virtual std::optional<EyeState> openEyes(Child child) const = 0;

    // The in-room bar with its numbers, and the wheel button.
    void addBar(int sideButtonZ = kBarZ);
    // The room's own button, half way up the left edge.
    void addActionButton(const engine::Ref<engine::Button>& button, int z = kActionButtonZ);
    // The chosen furnishing as a button, in its place. Nothing is added for a choice that does not exist.
    engine::Ref<engine::Button> addFurnishingButton(InteriorSlot slot);
    // Starts the per-frame update and the blinking.
    void comeAlive();

    // Each replaces what it drew last. Sleeping children are not drawn.
    void drawScenery(Room room);
    void drawChildren(engine::Node& parent, const ChildPlaces& places);

    // Whether `dragPoint` is on the child, or at most `reach` to either side of its middle.
    bool isFingerOn(Child child, float reach) const;

    ChildAppearance appearance;
    DrawMainScenes scenery;
    bool fingerDown = false;
    engine::Vec2 dragPoint;  // where the finger last moved to; putting it down does not count

private:
    void Blink();
    void refreshBar();

    const int levelUpZ;
    UserInterface bar;
    // Unequal, so that the two do not blink together.
    PerChild<BlinkTimer> blinkTimers{{BlinkTimer(8), BlinkTimer(10)}};
};

}  // namespace mivu
