#pragma once

#include <string>
#include <string_view>

#include "engine/node.h"

namespace engine {

struct SpriteFrame;

// A picture, anchored at its centre. One that cannot be found gives an empty sprite of size 0, never null.
class Sprite : public Node {
public:
    static Ref<Sprite> create(std::string_view asset);
    // A frame of a sheet that has been added to the frame cache.
    static Ref<Sprite> fromFrame(std::string_view name);

    explicit Sprite(Ref<const SpriteFrame> frame);

    // The name of the asset or frame.
    const std::string& picture() const;
    void setPicture(std::string_view asset);
    bool isEmpty() const { return size == Size{}; }

    Colour tint;  // multiplies the picture

protected:
    void draw(const Painter& painter) const override;

    Ref<const SpriteFrame> frame;
};

}  // namespace engine
