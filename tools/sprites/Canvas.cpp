/*
 * Paints pictures and text into a block of RGB bytes and saves it as a PNG. Everything drawn, from
 * the background to the strokes of the letters, becomes rectangles that go through fill, which
 * does the clipping for all of them.
 */
#include "sprites/Canvas.h"

#include <stb_easy_font.h>
#include <stb_image_write.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "game/palette.h"

namespace velmor::sprites {
namespace {

constexpr int kChannels = 3;

/// The layout that stb_easy_font writes: four corners to a stroke, clockwise from the top left.
struct FontVertex {
    float x, y, z;
    std::uint8_t color[4];
};
using FontStroke = std::array<FontVertex, 4>;
constexpr int kMaxStrokesPerCharacter = 16;

}  // namespace

// kChannels comes first in the product, so the whole size is computed as std::size_t and not as
// int.
Canvas::Canvas(int width, int height, std::uint32_t rgb)
    : width_(width), height_(height), bytes_(std::size_t{kChannels} * width * height) {
    fill({}, width, height, rgb);
}

void Canvas::draw(const Picture& picture, Point origin, int scale) {
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // A pixel without a palette colour is skipped, so what was drawn there before shows
            // through.
            if (const auto rgb = paletteColor(picture.at(x, y))) {
                fill({origin.x + x * scale, origin.y + y * scale}, scale, scale, *rgb);
            }
        }
    }
}

void Canvas::write(std::string text, Point origin, std::uint32_t rgb) {
    // The buffer is sized for the worst case and then cut to the number of strokes that the
    // library reports. The null argument leaves the vertex colours at the library's default, which
    // is ignored here in favour of `rgb`.
    std::vector<FontStroke> strokes(text.size() * kMaxStrokesPerCharacter);
    strokes.resize(stb_easy_font_print(origin.x, origin.y, text.data(), nullptr, strokes.data(),
                                       strokes.size() * sizeof(FontStroke)));
    for (const auto& [topLeft, topRight, bottomRight, bottomLeft] : strokes) {
        fill({static_cast<int>(topLeft.x), static_cast<int>(topLeft.y)}, bottomRight.x - topLeft.x,
             bottomRight.y - topLeft.y, rgb);
    }
}

int Canvas::textWidth(std::string text) {
    return stb_easy_font_width(text.data());
}

void Canvas::savePng(const std::filesystem::path& file) const {
    if (!stbi_write_png(file.c_str(), width_, height_, kChannels, bytes_.data(), 0)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

void Canvas::fill(Point origin, int width, int height, std::uint32_t rgb) {
    // Clips by narrowing the loop bounds. With origin.x = -2 and width 5, x runs from 0 to 2.
    for (int y = std::max(origin.y, 0); y < std::min(origin.y + height, height_); ++y) {
        for (int x = std::max(origin.x, 0); x < std::min(origin.x + width, width_); ++x) {
            std::uint8_t* pixel = &bytes_[(static_cast<std::size_t>(y) * width_ + x) * kChannels];
            // Each assignment keeps the low eight bits, so 0x123456 is stored as 0x12, 0x34, 0x56.
            pixel[0] = rgb >> 16;
            pixel[1] = rgb >> 8;
            pixel[2] = rgb;
        }
    }
}

}  // namespace velmor::sprites
