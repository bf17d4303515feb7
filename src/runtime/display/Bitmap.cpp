/*
 * Fills areas of a bitmap and copies or blends another bitmap onto it, row by row. Each operation
 * first clips its target area to this bitmap, and the copying ones then work out from the clipped
 * corner where to start reading in the source.
 */
#include "runtime/display/Bitmap.h"

#include <algorithm>

namespace rt {
namespace {

// Colours are weighted by their alpha and divided by the joint alpha, which cannot be 0 past the
// early returns. Half-opaque red 0x80FF0000 over opaque blue 0xFF0000FF has weights 128 and 127,
// which gives 0xFF80007F.
Argb over(Argb top, Argb bottom) {
    const std::uint32_t topAlpha = top >> 24;
    if (topAlpha == 0xFF) return top;
    if (topAlpha == 0) return bottom;
    const std::uint32_t bottomAlpha = (bottom >> 24) * (0xFF - topAlpha) / 0xFF;
    const std::uint32_t alpha = topAlpha + bottomAlpha;
    const auto mix = [&](int shift) {
        const std::uint32_t sum =
            (top >> shift & 0xFF) * topAlpha + (bottom >> shift & 0xFF) * bottomAlpha;
        return sum / alpha << shift;
    };
    return alpha << 24 | mix(16) | mix(8) | mix(0);
}

}  // namespace

// Negative sizes count as 0. `index(0, height_)` is the pixel count and needs both sizes to be
// initialised before `pixels_`, as their declaration order ensures.
Bitmap::Bitmap(int width, int height, Argb fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), pixels_(index(0, height_)) {
    if (fill != 0) std::ranges::fill(pixels_, fill);
}

PixelRect Bitmap::clipped(PixelRect rect) const {
    const int x = std::max(rect.x, 0);
    const int y = std::max(rect.y, 0);
    const int width = std::min(rect.right(), width_) - x;
    const int height = std::min(rect.bottom(), height_) - y;
    return width > 0 && height > 0 ? PixelRect{x, y, width, height} : PixelRect{};
}

void Bitmap::fillRect(PixelRect rect, Argb color) {
    const PixelRect area = clipped(rect);
    for (int row = area.y; row < area.bottom(); ++row) {
        std::fill_n(&pixels_[index(area.x, row)], area.width, color);
    }
}

void Bitmap::copy(const Bitmap& source, int x, int y) {
    const PixelRect area = clipped({x, y, source.width_, source.height_});
    for (int row = area.y; row < area.bottom(); ++row) {
        // A source placed at x = -3 is clipped to column 0, so reading starts at its own column 3.
        const Argb* from = &source.pixels_[source.index(area.x - x, row - y)];
        std::copy_n(from, area.width, &pixels_[index(area.x, row)]);
    }
}

void Bitmap::draw(const Bitmap& source, int x, int y) {
    const PixelRect area = clipped({x, y, source.width_, source.height_});
    for (int row = area.y; row < area.bottom(); ++row) {
        const Argb* from = &source.pixels_[source.index(area.x - x, row - y)];
        Argb* to = &pixels_[index(area.x, row)];
        std::transform(from, from + area.width, to, to, over);
    }
}

}  // namespace rt
