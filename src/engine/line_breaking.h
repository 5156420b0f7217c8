#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Breaks text into lines at each '\n', and at the last space of a line as soon as a letter makes it wider
// than `width`; a word wider than that keeps a line of its own. `advance` gives a letter's width in ems, and
// `size` the units of an em. Each letter is measured once, so a text of any length is broken in linear time.
std::vector<std::u32string> breakLines(std::u32string_view text, float size, float width,
                                       const std::function<float(char32_t)>& advance);

}  // namespace engine
