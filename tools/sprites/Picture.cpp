/*
 * Keeps the pixels row by row in one string and makes each changed picture anew through
 * `generate`, which asks a function for the pixel at every place of the result. Those functions
 * read the old picture through `at`, and its clear answer outside the edges is what lets shifting,
 * resizing and overlaying do without bounds checks. The picture that a method is called on stays
 * as it was.
 */
#include "sprites/Picture.h"

#include <algorithm>

namespace velmor::sprites {

Picture::Picture(int width, int height)
    : width_(width), height_(height), pixels_(width * height, kClear) {}

Picture::Picture(const std::vector<std::string>& rows)
    : width_(std::ssize(rows.front())), height_(std::ssize(rows)) {
    for (const auto& row : rows) pixels_ += row;
}

template <class PixelAt>
Picture Picture::generate(int width, int height, PixelAt pixelAt) {
    Picture result(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) result.pixels_[y * width + x] = pixelAt(x, y);
    }
    return result;
}

char Picture::at(int x, int y) const {
    const bool inside = x >= 0 && x < width_ && y >= 0 && y < height_;
    return inside ? pixels_[y * width_ + x] : kClear;
}

int Picture::opaquePixels() const {
    return width_ * height_ - std::ranges::count(pixels_, kClear);
}

Picture Picture::mirrored() const {
    return generate(width_, height_, [&](int x, int y) { return at(width_ - 1 - x, y); });
}

Picture Picture::flipped() const {
    return generate(width_, height_, [&](int x, int y) { return at(x, height_ - 1 - y); });
}

// The sides swap, so a 3 x 2 picture becomes 2 x 3. Its new top left pixel is the old bottom left
// one, (0, 1).
Picture Picture::turned() const {
    return generate(height_, width_, [&](int x, int y) { return at(y, height_ - 1 - x); });
}

// The size stays, so pixels pushed over an edge are lost.
Picture Picture::shifted(Point by) const {
    return generate(width_, height_, [&](int x, int y) { return at(x - by.x, y - by.y); });
}

Picture Picture::resized(int width, int height) const {
    return generate(width, height, [&](int x, int y) { return at(x, y); });
}

Picture Picture::recoloured(std::string_view from, std::string_view to) const {
    return generate(width_, height_, [&](int x, int y) {
        // The lookup uses the old pixel, so "ab" to "ba" swaps two colours. `to` must be at least
        // as long as `from`.
        const auto index = from.find(at(x, y));
        return index == std::string_view::npos ? at(x, y) : to[index];
    });
}

Picture Picture::with(const Picture& top, Point origin) const {
    return generate(width_, height_, [&](int x, int y) {
        const char pixel = top.at(x - origin.x, y - origin.y);
        // An erasing pixel must end up clear in the result, whereas a clear one lets this picture
        // show through.
        if (pixel == kErase) return kClear;
        return pixel == kClear ? at(x, y) : pixel;
    });
}

}  // namespace velmor::sprites
