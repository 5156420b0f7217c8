#pragma once

#include <cstdint>

namespace mivu {

// A moment on the game's clock.
using GameTime = std::int64_t;

constexpr GameTime kSecondsPerDay = 86400;

// The seconds since 1 January 00:00, local time.
GameTime secondsOfYear();

// Whether something that can be had once a day, and was last had at `last`, is due again.
bool isDueAgain(GameTime last);

}  // namespace mivu
