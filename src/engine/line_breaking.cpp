#include "engine/line_breaking.h"

namespace engine {

std::vector<std::u32string> breakLines(std::u32string_view text, float size, float width,
                                       const std::function<float(char32_t)>& advance) {
    std::vector<std::u32string> lines(1);
    // The widths are summed letter by letter from the start of the line, or of the word after its last space,
    // in the order that a line measured afresh would sum them, so that they come out the same to the bit.
    float lineEms = 0;
    float wordEms = 0;
    size_t lastSpace = std::u32string::npos;
    for (const char32_t letter : text) {
        if (letter == '\n') {
            lines.emplace_back();
            lineEms = wordEms = 0;
            lastSpace = std::u32string::npos;
            continue;
        }
        std::u32string& line = lines.back() += letter;
        const float ems = advance(letter);
        lineEms += ems;
        if (letter == ' ') {
            lastSpace = line.size() - 1;
            wordEms = 0;
        } else {
            wordEms += ems;
        }
        if (lastSpace == std::u32string::npos || lineEms * size <= width) continue;
        std::u32string lastWord = line.substr(lastSpace + 1);
        line.erase(lastSpace);
        lines.push_back(std::move(lastWord));
        lineEms = wordEms;
        lastSpace = std::u32string::npos;
    }
    return lines;
}

}  // namespace engine
