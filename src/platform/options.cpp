/*
 * Turns the command line into an Options value in one pass, left to right. Parsing goes on after
 * --help or --version, so a bad argument behind them still throws, and a repeated --size replaces
 * the earlier one. The std::invalid_argument thrown carries the text that main shows.
 */
#include "platform/options.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace platform {
namespace {

constexpr int kShortestSide = 100;
constexpr int kLongestSide = 8192;

std::optional<int> parseSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
    // from_chars stops at the first character that does not fit a number, so the end is checked
    // too: "960px" yields 960 but is refused.
    if (error != std::errc{} || end != text.end() || side < kShortestSide || side > kLongestSide) return {};
    return side;
}

engine::Size parseSize(std::string_view text) {
    if (const size_t cross = text.find('x'); cross != std::string_view::npos) {
        const auto width = parseSide(text.substr(0, cross));
        const auto height = parseSide(text.substr(cross + 1));
        if (width && height) return {*width, *height};
    }
    throw std::invalid_argument("--size needs WxH, such as 540x960, with each side from " +
                                std::to_string(kShortestSide) + " to " + std::to_string(kLongestSide));
}

}  // namespace

Options parseOptions(std::span<const std::string_view> arguments) {
    Options options;
    for (size_t index = 0; index < arguments.size(); ++index) {
        if (arguments[index] == "--help") {
            options.help = true;
        } else if (arguments[index] == "--version") {
            options.version = true;
        } else if (arguments[index] == "--size") {
            // The increment consumes the value, so the loop does not take it for an option; the
            // bounds check covers --size as the last argument.
            options.size = parseSize(++index < arguments.size() ? arguments[index] : "");
        } else {
            throw std::invalid_argument("unknown argument \"" + std::string(arguments[index]) +
                                        "\"; try --help");
        }
    }
    return options;
}

}  // namespace platform
