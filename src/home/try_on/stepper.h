#pragma once

#include <span>

namespace mivu {

enum class Step { Back = -1, Forward = 1 };

// The neighbour of a value in a cyclic order. A value that the order lacks, as from a damaged save, steps to
// the first, so that no slot is ever stuck.
int stepThrough(std::span<const int> order, int value, Step step);

}  // namespace mivu
