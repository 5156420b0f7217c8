#pragma once

#include <cstdint>

namespace engine {

// The classic 48-bit generator, with its state in the open so that a run can be repeated.
class Random {
public:
    explicit constexpr Random(uint64_t start = 0) { seed(start); }

    constexpr void seed(uint64_t start) { state = start << 16 | 0x330E; }
    // From 0 to 2^31 - 1.
    constexpr int next() {
        state = (state * 0x5DEECE66D + 0xB) & 0xFFFFFFFFFFFF;
        return static_cast<int>(state >> 17);
    }
    // From 0 to count - 1; 0 when there is nothing to choose from.
    constexpr int below(int count) { return count > 0 ? next() % count : 0; }
    // The same, but not `excluded`, unless there is no other.
    constexpr int belowExcept(int count, int excluded) {
        int drawn = below(count);
        while (drawn == excluded && count > 1) drawn = below(count);
        return drawn;
    }

private:
    uint64_t state = 0;
};

}  // namespace engine
