#pragma once

#include "engine/label.h"
#include "engine/sprite.h"

namespace mivu {

// One cell of Numbers, anchored at its centre. Every number has its own colour, and an animal that holds it
// up.
class CardSprite : public engine::Node {
public:
    // An empty cell.
    static engine::Ref<CardSprite> createCard(float side);
    explicit CardSprite(float side);

    // 0 empties it.
    void setNumber(int number);

private:
    engine::Ref<engine::Sprite> cardLayer;
    engine::Ref<engine::Sprite> animal;
    engine::Ref<engine::Label> numberLabel;
};

}  // namespace mivu
