/*
 * Finds the value's index and steps from there, wrapping round at both ends; the order must not be
 * empty.
 */
#include "home/try_on/stepper.h"

#include <algorithm>

namespace mivu {

int stepThrough(std::span<const int> order, int value, Step step) {
    const auto found = std::ranges::find(order, value);
    if (found == order.end()) return order.front();
    const auto count = std::ssize(order);
    // Adding count keeps the index from going negative: back from the first of four is (0 + 4 - 1)
    // % 4 = 3.
    return order[(found - order.begin() + count + static_cast<int>(step)) % count];
}

}  // namespace mivu
