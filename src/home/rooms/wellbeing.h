#pragma once

#include <algorithm>

#include "state/child_data.h"

// How the children are. Their needs and their sleep are shared, so one answer holds for both.
namespace mivu {

inline bool isAwake() {
    return childData->sleepState != SleepState::Asleep;
}

inline bool UnhappyChild() {
    constexpr int kLowestContentNeed = 10;
    return std::min({childData->mood, childData->hunger, childData->hygiene, childData->energy}) <
           kLowestContentNeed;
}

}  // namespace mivu
