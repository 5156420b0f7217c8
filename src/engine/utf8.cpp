/*
 * Converts between UTF-8 bytes and code points. The decoder reads the role of each byte from its
 * leading one bits and carries a partly built letter from byte to byte; the encoder gets the
 * number of further bytes from the size of the letter.
 */
#include "engine/utf8.h"

#include <bit>

namespace engine {
namespace {

constexpr char32_t kLastLetter = 0x10FFFF;

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string letters;
    char32_t letter = 0;
    int bytesToCome = 0;
    for (const unsigned char byte : text) {
        const int ones = std::countl_one(byte);
        // Masks off the length marker: 0xC3 has two leading ones, so 0x7F >> 2 = 0x1F leaves 3.
        const char32_t bits = byte & (0x7F >> ones);
        if (ones == 0) {
            letters += bits;
            bytesToCome = 0;
        } else if (ones > 1) {
            letter = bits;
            // With nothing to come, the continuation bytes after an impossible lead are skipped
            // too.
            bytesToCome = ones <= 4 ? ones - 1 : 0;
        } else if (bytesToCome > 0) {
            letter = letter << 6 | bits;
            if (--bytesToCome == 0 && letter <= kLastLetter) letters += letter;
        }
    }
    return letters;
}

std::string encodeUtf8(std::u32string_view letters) {
    std::string text;
    for (const char32_t letter : letters) {
        const int more = (letter >= 0x80) + (letter >= 0x800) + (letter >= 0x10000);
        // The cast to char keeps the low byte. For 0xE9, more is 1, the marker ends in 0xC0 and
        // 0xE9 >> 6 is 3, giving 0xC3 and then 0xA9.
        const char32_t marker = more == 0 ? 0 : 0xFF80 >> more;
        text += static_cast<char>(marker | letter >> 6 * more);
        for (int byte = more - 1; byte >= 0; --byte)
            text += static_cast<char>(0x80 | (letter >> 6 * byte & 0x3F));
    }
    return text;
}

}  // namespace engine
