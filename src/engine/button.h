#pragma once

#include "engine/sprite.h"

namespace engine {

// A picture that can be tapped. Without a pressed picture it dips a little under the finger.
// Its handlers may remove it, or replace the scene. They must not capture a Ref to it, or it is never freed.
class Button : public Sprite {
public:
    static Ref<Button> create(std::string_view picture, std::string_view pressedPicture = {});

    using Sprite::Sprite;

    std::function<void()> onPress;  // the touch began on it
    std::function<void()> onTap;    // and ended on it
    bool enabled = true;            // a disabled button lets touches through

    bool onTouchBegan(Vec2 point) override;
    void onTouchMoved(Vec2 point) override;
    void onTouchEnded(Vec2 point) override;
    void onTouchCancelled(Vec2 point) override;

private:
    void draw(const Painter& painter) const override;
    void setPressed(bool down);

    Ref<const SpriteFrame> pressedFrame;
    bool pressed = false;
};

}  // namespace engine
