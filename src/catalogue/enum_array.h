#pragma once

#include <array>
#include <cstddef>

namespace mivu {

// An array indexed by an enum whose values run from `First` without a gap.
template <typename Enum, typename T, std::size_t Count, int First = 0>
struct EnumArray {
    std::array<T, Count> values{};

    constexpr T& operator[](Enum key) { return values[static_cast<int>(key) - First]; }
    constexpr const T& operator[](Enum key) const { return values[static_cast<int>(key) - First]; }

    constexpr auto begin() { return values.begin(); }
    constexpr auto end() { return values.end(); }
    constexpr auto begin() const { return values.begin(); }
    constexpr auto end() const { return values.end(); }

    constexpr bool operator==(const EnumArray& other) const { return values == other.values; }
};

// Every value of such an enum, in order.
template <typename Enum, std::size_t Count, int First = 0>
constexpr std::array<Enum, Count> enumValues() {
    std::array<Enum, Count> values{};
    for (std::size_t i = 0; i < Count; ++i) values[i] = static_cast<Enum>(First + i);
    return values;
}

}  // namespace mivu
