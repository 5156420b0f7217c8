#pragma once

#include "engine/sprite.h"

namespace engine {

// Shows part of its picture, from one end.
class LoadingBar : public Sprite {
public:
    enum class From { Left, Right };

    static Ref<LoadingBar> create(std::string_view picture, float percent = 0, From from = From::Left);

    using Sprite::Sprite;

    float percent = 0;  // drawn as if kept within 0 to 100
    From from = From::Left;

private:
    void draw(const Painter& painter) const override;
};

}  // namespace engine
