#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "runtime/Geometry.h"
#include "runtime/display/ZeroedAllocator.h"

namespace rt {

/// 0xRRGGBB; whatever takes one ignores the top byte.
using Rgb = std::uint32_t;
/// 0xAARRGGBB, not premultiplied.
using Argb = std::uint32_t;

/// A picture in main memory. Whatever is drawn outside it is dropped.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Argb fill = 0);

    int width() const { return width_; }
    int height() const { return height_; }

    /// Row after row, without gaps.
    std::span<const Argb> pixels() const { return pixels_; }
    std::span<Argb> pixels() { return pixels_; }
    Argb at(int x, int y) const { return pixels_[index(x, y)]; }

    /// Replaces the pixels, their opacity included.
    void fillRect(PixelRect rect, Argb color);
    /// Replaces the pixels by those of `source`, whose corner goes to (x, y).
    void copy(const Bitmap& source, int x, int y);
    /// Lays `source` over the pixels.
    void draw(const Bitmap& source, int x, int y);

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }
    PixelRect clipped(PixelRect rect) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<Argb, ZeroedAllocator<Argb>> pixels_;
};

}  // namespace rt
