#pragma once

#include <array>
#include <initializer_list>

namespace mivu {

// A list of a few values that can stand in a row of a constant table.
template <typename T, int Capacity>
class ShortList {
public:
    constexpr ShortList(std::initializer_list<T> list = {}) {
        for (const T& value : list) values[count++] = value;
    }

    constexpr int size() const { return count; }
    constexpr const T& operator[](int index) const { return values[index]; }
    constexpr const T* begin() const { return values.data(); }
    constexpr const T* end() const { return values.data() + count; }

private:
    std::array<T, Capacity> values{};
    int count = 0;
};

}  // namespace mivu
