#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "sprites/Picture.h"

namespace velmor::sprites {

/// An opaque RGB image. Whatever is drawn outside it is dropped.
class Canvas {
public:
    static constexpr int kTextHeight = 12;

    Canvas(int width, int height, std::uint32_t rgb);

    void draw(const Picture& picture, Point origin, int scale);
    void write(std::string text, Point origin, std::uint32_t rgb);
    static int textWidth(std::string text);
    /// Throws if the file cannot be written.
    void savePng(const std::filesystem::path& file) const;

private:
    void fill(Point origin, int width, int height, std::uint32_t rgb);

    int width_;
    int height_;
    std::vector<std::uint8_t> bytes_;
};

}  // namespace velmor::sprites
