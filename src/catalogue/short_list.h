#pragma once

#include <array>
#include <cstdlib>
#include <initializer_list>

namespace mivu {

// Never constexpr, so that a constant table giving a list more values than its capacity stops the build
// with this name, the list's type and its values in the message: raise the capacity in the list's type. A
// list that is made at run time stops the game here instead, before it writes past its end.
[[noreturn]] inline void shortListGivenMoreValuesThanItsCapacity() {
    std::abort();
}

// A list of a few values that can stand in a row of a constant table.
template <typename T, int Capacity>
class ShortList {
public:
    constexpr ShortList(std::initializer_list<T> list = {}) {
        if (list.size() > Capacity) shortListGivenMoreValuesThanItsCapacity();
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
