#pragma once

#include "engine/node.h"

namespace engine {

// A window, anchored at its lower-left corner, on taller content. It starts at the top, coasts after a
// flick and bounces at its ends.
class ScrollView : public Node {
public:
    static Ref<ScrollView> create(Size window, Size content);

    ScrollView(Size window, Size content);

    // What is added here scrolls.
    Node& content() const { return *inner; }
    // How far down the list has been scrolled.
    float offset() const { return inner->position.y + range(); }
    void setOffset(float offset) { inner->position.y = offset - range(); }
    float range() const;

    bool onTouchBegan(Vec2 point) override;
    void onTouchMoved(Vec2 point) override;
    void onTouchEnded(Vec2 point) override;
    void onTouchCancelled(Vec2 point) override;
    bool interceptsTouch(Vec2 start, Vec2 point) override;
    bool onWheel(Vec2 point, float notches) override;
    void update(float seconds) override;

private:
    // Negative above the top, positive below the bottom.
    float overshoot() const;

    Ref<Node> inner;
    bool held = false;
    float fingerY = 0;
    float draggedThisFrame = 0;
    float velocity = 0;
};

}  // namespace engine
