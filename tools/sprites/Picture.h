#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmor::sprites {

struct Point {
    int x = 0;
    int y = 0;

    bool operator==(const Point&) const = default;
};

/// A rectangle of palette characters.
class Picture {
public:
    static constexpr char kClear = '.';
    /// In a picture that is drawn onto another one: makes the pixel beneath it clear.
    static constexpr char kErase = '_';

    Picture() = default;
    Picture(int width, int height);
    /// There is at least one row, and all are equally long.
    explicit Picture(const std::vector<std::string>& rows);

    int width() const { return width_; }
    int height() const { return height_; }
    /// Clear outside the picture.
    char at(int x, int y) const;
    int opaquePixels() const;

    Picture mirrored() const;
    Picture flipped() const;
    /// A quarter turn clockwise.
    Picture turned() const;
    Picture shifted(Point by) const;
    /// Cropped or padded at the right and the bottom.
    Picture resized(int width, int height) const;
    /// Each character of `from` becomes the one at the same place in `to`, all at once.
    Picture recoloured(std::string_view from, std::string_view to) const;
    Picture with(const Picture& top, Point origin = {}) const;

    bool operator==(const Picture&) const = default;

private:
    template <class PixelAt>
    static Picture generate(int width, int height, PixelAt pixelAt);

    int width_ = 0;
    int height_ = 0;
    std::string pixels_;
};

}  // namespace velmor::sprites
