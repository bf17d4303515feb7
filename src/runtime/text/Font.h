#pragma once

#include <string_view>
#include <vector>

#include "runtime/display/Bitmap.h"

namespace rt {

/// A face at one size. All texts are UTF-8, and all measures whole pixels.
class Font {
public:
    virtual ~Font() = default;

    /// The height of a line's glyphs, without any space between lines.
    virtual int height() const = 0;
    virtual bool hasGlyph(char32_t character) const = 0;
    virtual int width(std::string_view line) const = 0;
    /// (x, y) is the line's top left corner.
    virtual void draw(Bitmap& target, std::string_view line, int x, int y, Rgb color) const = 0;

    /// Whether every character but the line break has a glyph.
    bool covers(std::string_view text) const;

    /// The lines of `text` in a column, as views into it, broken at "\n" and where
    /// `unbreakablePieces` allows. Only a piece that is wider than the column is cut.
    std::vector<std::string_view> wrap(std::string_view text, int columnWidth) const;
};

}  // namespace rt
