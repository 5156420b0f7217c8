#pragma once

#include <functional>
#include <iterator>
#include <random>

#include "harness/game.h"

namespace robustness {

// A test's own random numbers, apart from the game's. The same on every machine.
class Dice {
public:
    explicit Dice(uint64_t seed) : generator(seed) {}

    int below(size_t count) { return static_cast<int>(generator() % count); }
    int between(int least, int most) { return least + below(most - least + 1); }
    bool oneIn(int count) { return below(count) == 0; }
    float fraction() { return static_cast<float>(below(1 << 24)) / (1 << 24); }
    int32_t anyInt() { return static_cast<int32_t>(generator()); }
    std::string bytes(size_t count);

    auto pick(const auto& choices) { return *std::next(std::begin(choices), below(std::size(choices))); }
    template <class T>
    T pick(std::initializer_list<T> choices) {
        return choices.begin()[below(choices.size())];
    }

private:
    std::mt19937_64 generator;
};

// Runs `trial` for `count` seeds from 1, or for $MIVU_SEEDS seeds from $MIVU_SEED, until one fails or leaks.
// Each seed is printed before it runs, so that a crash names it too. Without $MIVU_SEED, further seeds are
// tried for as long as `wantsMore` says so, up to a limit.
void forEachSeed(int count, const std::function<void(Dice&)>& trial,
                 const std::function<bool()>& wantsMore = {});

// False when one seed is being repeated, of which a test cannot expect variety.
bool runsManySeeds();

// Any screen size, language and time of the year, with or without a review prompt.
harness::Setup anyDevice(Dice& dice);

// Bytes cut short, overwritten here and there, with a hole in them, or replaced altogether.
std::string damaged(std::string bytes, Dice& dice);

}  // namespace robustness
