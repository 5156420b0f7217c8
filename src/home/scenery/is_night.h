#pragma once

namespace mivu {

// From 23:00 until 07:00 on the device's clock.
bool IsNight();

}  // namespace mivu
