/*
 * Runs steps once their interval has passed, either once or repeatedly. Stopping a timer only
 * marks it, and advance() erases the marked ones after its loop, so a step may add, remove or
 * clear timers while the loop runs.
 */
#include "engine/timers.h"

#include <algorithm>

namespace engine {

Timers::Timer* Timers::find(Key key) const {
    const auto found =
        std::ranges::find_if(timers, [&](auto& timer) { return !timer->stopped && timer->key == key; });
    return found == timers.end() ? nullptr : found->get();
}

void Timers::add(std::optional<Key> key, double seconds, bool repeats, std::function<void()> step) {
    if (Timer* running = key ? find(*key) : nullptr) {
        // A key that is already running keeps its old step and elapsed time; the new step is
        // dropped.
        if (repeats && running->repeats) running->interval = seconds;
        return;
    }
    timers.push_back(std::make_unique<Timer>(Timer{key, seconds, repeats, std::move(step)}));
}

void Timers::remove(Key key) {
    if (Timer* timer = find(key)) timer->stopped = true;
}

void Timers::clear() {
    for (const auto& timer : timers) timer->stopped = true;
}

void Timers::advance(double seconds) {
    // The count is taken beforehand, so timers added by a step wait for the next advance.
    for (size_t index = 0, count = timers.size(); index < count; ++index) {
        Timer& timer = *timers[index];
        timer.elapsed += seconds;
        if (timer.stopped || timer.elapsed + kTimeTolerance < timer.interval) continue;
        // The remainder keeps the beat true, but a shortened interval owes no extra steps.
        timer.elapsed = std::min(timer.elapsed - timer.interval, seconds);
        // Marked before the step runs, so a one-shot step can add its own key again: find() skips
        // stopped timers.
        timer.stopped = !timer.repeats;
        timer.step();
    }
    std::erase_if(timers, [](const auto& timer) { return timer->stopped; });
}

}  // namespace engine
