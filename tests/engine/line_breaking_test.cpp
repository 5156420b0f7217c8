#include <gmock/gmock.h>

#include "engine/line_breaking.h"
#include "engine/utf8.h"

namespace {

using engine::breakLines;
using Lines = std::vector<std::u32string>;

// Every letter an em wide: at 2 units an em, a width of 10 holds five letters.
float anEm(char32_t /*letter*/) {
    return 1;
}
constexpr float kSize = 2;
constexpr float kFiveLetters = 10;

TEST(LineBreaking, BreaksAtTheLastSpaceOfALineThatGrowsTooWide) {
    const struct {
        std::u32string text;
        Lines lines;
    } cases[] = {
        {U"", {U""}},
        {U"ab cd ef", {U"ab cd", U"ef"}},
        {U"ab cdefg hi", {U"ab", U"cdefg", U"hi"}},
        // The word carried over counts with all its letters on the new line.
        {U"ab cde fg", {U"ab", U"cde", U"fg"}},
        {U"ab cd efghij k", {U"ab cd", U"efghij", U"k"}},
        {U"abcdefgh ij", {U"abcdefgh", U"ij"}},
        // Only the last space of the line goes.
        {U"ab  cd ef", {U"ab ", U"cd ef"}},
        {U" abcdef", {U"", U"abcdef"}},
        {U"ab\ncd ef", {U"ab", U"cd ef"}},
        {U"a b\ncdefgh", {U"a b", U"cdefgh"}},
        {U"abc def\n\nghi jkl", {U"abc", U"def", U"", U"ghi", U"jkl"}},
    };
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(breakLines(text, kSize, kFiveLetters, anEm), lines) << engine::encodeUtf8(text);
    }
    EXPECT_EQ(breakLines(U"one two three", kSize, INFINITY, anEm), Lines{U"one two three"});
}

TEST(LineBreaking, MeasuresEachLetterOnceHoweverLongTheText) {
    std::u32string words;
    for (int word = 0; word < 2000; ++word) words += U"ab cd ";
    const std::u32string afterASpace = U" " + std::u32string(10'000, U'x');
    for (const std::u32string& text : {words, afterASpace, words + U"\n" + afterASpace}) {
        for (const float width : {kFiveLetters, INFINITY}) {
            int measured = 0;
            breakLines(text, kSize, width, [&](char32_t letter) {
                ++measured;
                return anEm(letter);
            });
            EXPECT_EQ(measured, std::ranges::count_if(text, [](char32_t letter) { return letter != '\n'; }));
        }
    }
}

// Were the line searched again for each letter, four million of them would outlast the test's timeout many
// times over.
TEST(LineBreaking, BreaksAWordOfMillionsOfLettersInOneGo) {
    const std::u32string word(1 << 22, U'x');
    const Lines lines = breakLines(word + U" end", kSize, kFiveLetters, anEm);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].size(), word.size());
    EXPECT_EQ(lines[1], U"end");
}

}  // namespace
