/*
 * Turns palette characters into colour numbers and builds placed rectangles, flat or with a
 * vertical gradient.
 */
#include "game/uiUtility.h"

#include "game/palette.h"

namespace velmor {

rt::Argb uiUtility::getColor(std::string_view character, bool withAlpha, unsigned level) {
    constexpr unsigned kOpaqueLevel = 10;
    const rt::Rgb color = character.size() == 1 ? paletteColor(character[0]).value_or(0) : 0;
    if (!withAlpha || level > kOpaqueLevel) return color;
    // Integer arithmetic scales the level to a byte: level 5 gives 5 * 255 / 10 = 127, so "g"
    // becomes 0x7F0073F7. Level 0 leaves the top byte 0.
    return level * 0xFF / kOpaqueLevel << 24 | color;
}

std::unique_ptr<rt::Quad> uiUtility::createQuad(int width, int height, int x, int y, rt::Rgb color,
                                                rt::Rgb bottomColor) {
    auto quad = std::make_unique<rt::Quad>(width, height, color);
    if (bottomColor != kNoGradient) quad->setGradient(color, bottomColor);
    quad->x = x;
    quad->y = y;
    return quad;
}

}  // namespace velmor
