/*
 * Splits the text at its first `x` and accepts it only if both halves are whole numbers within the
 * limits.
 */
#include "host/sdl/ScreenSize.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace host {
namespace {

// Both limits are themselves allowed.
constexpr int kShortestSide = 64;
constexpr int kLongestSide = 8192;

bool readSide(std::string_view text, int& side) {
    const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
    // The number must use up the whole text, so "640x960x2" fails: its second half is "960x2",
    // where reading stops at the `x`.
    return error == std::errc() && end == text.end() && side >= kShortestSide &&
           side <= kLongestSide;
}

}  // namespace

rt::Size parseScreenSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    rt::Size size;
    if (cross != text.npos && readSide(text.substr(0, cross), size.width) &&
        readSide(text.substr(cross + 1), size.height)) {
        return size;
    }
    throw std::invalid_argument(
        "bad size '" + std::string(text) + "': expected WxH, such as 640x960, with sides from " +
        std::to_string(kShortestSide) + " to " + std::to_string(kLongestSide));
}

}  // namespace host
