#pragma once

#include "engine/body.h"

namespace mivu {

// What a body is to the game. It is kept in the body's collision bitmask.
enum BodyTag : uint32_t { kPlayerTag = 1, kObstacleTag = 2, kScoringTag = 3 };

inline engine::Body boxBody(BodyTag tag, engine::Size size) {
    return {.size = size, .collisionBitmask = tag};
}

}  // namespace mivu
