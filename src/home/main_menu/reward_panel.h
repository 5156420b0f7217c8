#pragma once

#include <functional>

#include "engine/node.h"

namespace mivu {

// The pop-up in which the daily reward is claimed. Its OK button calls `close`.
engine::Ref<engine::Node> makeRewardPanel(std::function<void()> close);

}  // namespace mivu
