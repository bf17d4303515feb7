#pragma once

#include <optional>

#include "runtime/text/Font.h"
#include "runtime/text/GlyphRecord.h"

namespace rt {

/// The face for running text, Japanese and Latin. It is a mere view of embedded data, so it costs
/// nothing to make or copy. A character without a glyph shows as "〓".
class PixelFont : public Font {
public:
    /// There are two sizes, 14 and 16; any other gives the nearer one.
    explicit PixelFont(int size = 14);

    int height() const override { return size_; }
    bool hasGlyph(char32_t character) const override { return find(character).has_value(); }
    int width(std::string_view line) const override;
    void draw(Bitmap& target, std::string_view line, int x, int y, Rgb color) const override;

private:
    std::optional<GlyphRecord> find(char32_t character) const;
    GlyphRecord glyph(char32_t character) const;

    int size_;
    std::string_view table_;
};

}  // namespace rt
