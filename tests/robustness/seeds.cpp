/*
 * Repeats a trial over numbered seeds, and supplies the random devices and damaged bytes that
 * trials use. Two environment variables choose the seeds. A trial gets fresh dice, so its seed
 * alone decides its draws, and an exception or a leak counts as a failure that stops the loop.
 */
#include "robustness/seeds.h"

#include <gtest/gtest.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace robustness {
namespace {

constexpr int kMostSeedsForMore = 100;

// An unset variable gives nothing, while text that does not start with a number makes std::stoi
// throw.
std::optional<int> fromEnvironment(const char* name) {
    const char* text = std::getenv(name);
    return text ? std::optional(std::stoi(text)) : std::nullopt;
}

bool hasLeaked() {
#ifdef __SANITIZE_ADDRESS__
    // The recoverable check reports leaks and lets the process go on, so that the test itself can
    // fail.
    return __lsan_do_recoverable_leak_check() != 0;
#else
    return false;
#endif
}

}  // namespace

std::string Dice::bytes(size_t count) {
    std::string text(count, 0);
    for (char& byte : text) byte = static_cast<char>(generator());
    return text;
}

void forEachSeed(int count, const std::function<void(Dice&)>& trial, const std::function<bool()>& wantsMore) {
    const std::optional<int> chosen = fromEnvironment("MIVU_SEED");
    const int first = chosen.value_or(1);
    // With only MIVU_SEED=7, seed 7 runs alone. With MIVU_SEEDS=20 as well, seeds 7 to 26 run.
    const int end = first + fromEnvironment("MIVU_SEEDS").value_or(chosen ? 1 : count);
    const auto goesOn = [&](int seed) {
        return seed < end || (!chosen && seed <= kMostSeedsForMore && wantsMore && wantsMore());
    };
    for (int seed = first; goesOn(seed) && !testing::Test::HasFailure(); ++seed) {
        const std::string setting = "MIVU_SEED=" + std::to_string(seed);
        // std::endl flushes, so the line is out even if the trial crashes.
        std::cout << setting << std::endl;
        SCOPED_TRACE("repeat this with " + setting);
        Dice dice(seed);
        try {
            trial(dice);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        // Checked once the trial has returned and its local objects are gone.
        EXPECT_FALSE(hasLeaked());
    }
}

bool runsManySeeds() {
    // An unset MIVU_SEEDS compares as less than 1, so a chosen seed without it counts as one.
    return !fromEnvironment("MIVU_SEED") || fromEnvironment("MIVU_SEEDS") > 1;
}

harness::Setup anyDevice(Dice& dice) {
    using namespace harness;
    // Braces evaluate their parts from left to right, which keeps the order of the draws fixed.
    return {.screen = dice.pick({kDesignScreen, kPhoneScreen, kTabletScreen}),
            .language = dice.pick({"en", "ru"}),
            .time = FakeClock::at(dice.pick({0, 100, 364}), 0, 0, dice.below(mivu::kSecondsPerDay)),
            .seed = static_cast<uint32_t>(dice.anyInt()),
            .storeAddress = dice.pick({"", "https://example.org/mivu"})};
}

std::string damaged(std::string bytes, Dice& dice) {
    // A file's header is small, and decides the most.
    const size_t reach = dice.oneIn(3) ? std::min<size_t>(bytes.size(), 128) : bytes.size();
    const size_t place = dice.below(reach);
    // Cut to what is left: at place 900 of 1000 bytes, a length of 4096 becomes 100.
    const size_t length = std::min<size_t>(dice.between(1, 4096), bytes.size() - place);
    switch (dice.below(6)) {
        case 0: return bytes.substr(0, place);
        case 1: return bytes.replace(place, length, length, 0);
        case 2: return bytes.replace(place, length, dice.bytes(length));
        case 3: return dice.bytes(dice.pick<size_t>({0, 1, length}));
        default:
            // Two rolls in six come here and flip 1, 3 or 30 single bits, leaving the size as it
            // was.
            for (int left = dice.pick({1, 3, 30}); left > 0; --left) {
                const auto bit = static_cast<char>(1 << dice.below(8));
                bytes[dice.below(reach)] ^= bit;
            }
            return bytes;
    }
}

}  // namespace robustness
