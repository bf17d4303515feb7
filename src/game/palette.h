#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace velmor {

/// The character that leaves a pixel of the art empty. Its palette colour is black.
inline constexpr char kTransparentPixel = '0';

namespace detail {

struct PaletteEntry {
    char character;
    std::uint32_t rgb;
};

inline constexpr PaletteEntry kPalette[] = {
    {'0', 0x000000}, {'1', 0x666666}, {'2', 0x0000FF}, {'3', 0x0000BD}, {'4', 0x4229BD},
    {'5', 0x972100}, {'6', 0x684747}, {'7', 0x7B4F47}, {'8', 0x680606}, {'9', 0x522900},
    {'a', 0x007300}, {'b', 0x006B00}, {'c', 0x005A00}, {'d', 0x004252}, {'e', 0x000000},
    {'f', 0x979797}, {'g', 0x0073F7}, {'h', 0x0052F7}, {'i', 0x6B42FF}, {'j', 0xDE00CE},
    {'k', 0xE7005A}, {'l', 0xFF0000}, {'m', 0xE75A10}, {'n', 0xAD7B00}, {'o', 0x00DE00},
    {'p', 0xFFFF00}, {'q', 0x00AD42}, {'r', 0x008C8C}, {'s', 0x333333}, {'t', 0xCCCCCC},
    {'u', 0x21B8DE}, {'v', 0x6B84FF}, {'w', 0x9473F7}, {'x', 0xF773F7}, {'y', 0xF75294},
    {'z', 0xB86847}, {'A', 0xFFA542}, {'B', 0xF7B500}, {'C', 0xB5F710}, {'D', 0x5ADE52},
    {'E', 0x52F794}, {'F', 0x686897}, {'G', 0x000000}, {'H', 0xFFFFFF}, {'I', 0xA5E7FF},
    {'J', 0xB5B5F7}, {'K', 0xD6B5F7}, {'L', 0xF7B5F7}, {'M', 0xDE9797}, {'N', 0xEFCEAD},
    {'O', 0xFFE7AD}, {'P', 0xFFDE7B}, {'Q', 0xD6F773}, {'R', 0xB5F7B5}, {'S', 0xB5F7D6},
    {'T', 0x00FFFF}, {'U', 0x979747}, {'V', 0xFFFFFF}, {'W', 0xBBBBBB}, {'X', 0x777777},
    {'Y', 0x333333},
};

inline constexpr auto kColorByCharacter = [] {
    std::array<std::optional<std::uint32_t>, 256> colors{};
    for (const auto& [character, rgb] : kPalette)
        colors[static_cast<unsigned char>(character)] = rgb;
    return colors;
}();

}  // namespace detail

/// The 0xRRGGBB colour that a character of the pixel art names, or none if it names no colour.
constexpr std::optional<std::uint32_t> paletteColor(char character) {
    return detail::kColorByCharacter[static_cast<unsigned char>(character)];
}

}  // namespace velmor
