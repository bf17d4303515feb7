#pragma once

#include <map>
#include <memory>
#include <string>

#include "runtime/display/DrawList.h"
#include "runtime/text/Font.h"

namespace rt {

/// A face whose glyphs are white pictures on one texture, at some size. Copies share the glyphs.
/// A character without a glyph is left out.
class BitmapFont : public Font {
public:
    /// At the native size. Throws `std::runtime_error` when the descriptor is malformed.
    BitmapFont(Bitmap glyphs, std::string_view descriptorXml);
    /// From the assets "font/<face>.png" and "font/<face>.xml".
    static BitmapFont embedded(std::string_view face);

    /// Crisp at whole multiples of the native size.
    BitmapFont atSize(int size) const;

    int height() const override { return scaled(face_->base); }
    /// From one line's top to the next one's.
    int lineHeight() const { return scaled(face_->lineHeight); }
    bool hasGlyph(char32_t character) const override { return face_->glyphs.contains(character); }
    int width(std::string_view line) const override;
    void draw(Bitmap& target, std::string_view line, int x, int y, Rgb color) const override;

    /// The glyphs of a line whose top left corner is `origin`.
    std::vector<QuadShape> layOut(std::string_view line, Point origin) const;

private:
    struct Glyph {
        PixelRect region;
        Point offset;
        int advance = 0;
    };

    struct Face {
        std::shared_ptr<const Bitmap> sheet;
        int nativeSize = 0;
        int base = 0;
        int lineHeight = 0;
        std::map<char32_t, Glyph> glyphs;
    };

    static Face readFace(Bitmap glyphs, std::string_view descriptorXml);
    int scaled(int native) const { return static_cast<int>(native * scale_); }

    std::shared_ptr<const Face> face_;
    double scale_ = 1;
};

}  // namespace rt
