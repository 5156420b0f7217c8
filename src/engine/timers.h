#pragma once

#include <array>
#include <bit>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

// Durations are written as decimals and summed from sixtieths, so they meet only to within this.
inline constexpr double kTimeTolerance = 1e-5;

// The timed steps of one node.
class Timers {
public:
    // Names a step by the member function that it calls.
    using Key = std::array<std::byte, sizeof(void (Timers::*)())>;

    void add(std::optional<Key> key, double seconds, bool repeats, std::function<void()> step);
    void remove(Key key);
    void clear();
    bool empty() const { return timers.empty(); }
    void advance(double seconds);

private:
    struct Timer {
        std::optional<Key> key;
        double interval;
        bool repeats;
        std::function<void()> step;
        double elapsed = 0;
        bool stopped = false;
    };

    Timer* find(Key key) const;

    // A step may add timers while it runs, so each keeps its address.
    std::vector<std::unique_ptr<Timer>> timers;
};

}  // namespace engine
