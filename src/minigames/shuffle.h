#pragma once

#include <iterator>
#include <utility>

#include "engine/random.h"

namespace mivu {

// Unlike std::shuffle, it gives the same order for the same seed with every standard library.
template <class Items>
void shuffle(Items& items, engine::Random& random) {
    const auto first = std::begin(items);
    for (int index = 1; index < std::ssize(items); ++index)
        std::swap(first[index], first[random.below(index + 1)]);
}

}  // namespace mivu
