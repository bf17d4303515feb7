/*
 * Turns a sheet of glyph pictures and its XML descriptor into text, drawn on a bitmap or given as
 * textured quads. The descriptor is parsed once, into a face that copies at other sizes share.
 * Measuring and drawing both go through `layOut`, so they agree on where the glyphs stand.
 */
#include "runtime/text/BitmapFont.h"

#include <pugixml.hpp>
#include <stdexcept>

#include "runtime/Assets.h"
#include "runtime/codec/Picture.h"
#include "runtime/text/Utf8.h"

namespace rt {
namespace {

bool contains(const Bitmap& sheet, PixelRect region) {
    return region.x >= 0 && region.y >= 0 && region.right() <= sheet.width() &&
           region.bottom() <= sheet.height();
}

/// The glyph's shape at the size of its quad, in one colour.
Bitmap stencil(const QuadShape& quad, Rgb color) {
    const auto& [sheet, region] = quad.texture;
    Bitmap result(static_cast<int>(quad.rect.width), static_cast<int>(quad.rect.height));
    auto pixel = result.pixels().begin();
    for (int y = 0; y < result.height(); ++y) {
        for (int x = 0; x < result.width(); ++x) {
            // Takes the nearest sample in whole numbers: a region 8 wide drawn 16 wide reads
            // column 5 * 8 / 16 = 2 for x = 5. As x stays below the drawn width, the column stays
            // inside the region.
            const Argb source = sheet->at(region.x + x * region.width / result.width(),
                                          region.y + y * region.height / result.height());
            *pixel++ = (source & 0xFF000000) | (color & 0xFFFFFF);
        }
    }
    return result;
}

}  // namespace

BitmapFont::BitmapFont(Bitmap glyphs, std::string_view descriptorXml)
    : face_(std::make_shared<const Face>(readFace(std::move(glyphs), descriptorXml))) {}

BitmapFont BitmapFont::embedded(std::string_view face) {
    const std::string stem = "font/" + std::string(face);
    return {decodePicture(findAsset(stem + ".png").value()), findAsset(stem + ".xml").value()};
}

BitmapFont::Face BitmapFont::readFace(Bitmap glyphs, std::string_view descriptorXml) {
    pugi::xml_document document;
    document.load_buffer(descriptorXml.data(), descriptorXml.size());
    const pugi::xml_node font = document.child("font");
    Face face{std::make_shared<const Bitmap>(std::move(glyphs)),
              font.child("info").attribute("size").as_int(),
              font.child("common").attribute("base").as_int(),
              font.child("common").attribute("lineHeight").as_int(),
              {}};
    // A node or attribute that is missing reads as 0, and `atSize` divides by this.
    if (face.nativeSize <= 0) throw std::runtime_error("font descriptor without a size");

    for (const pugi::xml_node node : font.child("chars").children("char")) {
        const auto number = [&](const char* name) { return node.attribute(name).as_int(); };
        const Glyph glyph{{number("x"), number("y"), number("width"), number("height")},
                          {1.0 * number("xoffset"), 1.0 * number("yoffset")},
                          number("xadvance")};
        // `stencil` takes its sample positions from this region with no check of its own.
        if (!contains(*face.sheet, glyph.region)) throw std::runtime_error("glyph off its bitmap");
        face.glyphs[node.attribute("id").as_uint()] = glyph;
    }
    return face;
}

BitmapFont BitmapFont::atSize(int size) const {
    BitmapFont font = *this;
    // Measured from the native size, not from the present scale, so calls do not compound: native
    // 12 at size 24 gives 2, whatever the scale was before.
    font.scale_ = static_cast<double>(size) / face_->nativeSize;
    return font;
}

std::vector<QuadShape> BitmapFont::layOut(std::string_view line, Point origin) const {
    std::vector<QuadShape> quads;
    while (!line.empty()) {
        const auto found = face_->glyphs.find(popCharacter(line));
        // A character without a glyph does not move the origin. `popCharacter` has already taken
        // it off the line, so the loop still ends.
        if (found == face_->glyphs.end()) continue;
        const auto& [region, offset, advance] = found->second;
        const Point corner = origin + offset * scale_;
        quads.push_back({{corner.x, corner.y, region.width * scale_, region.height * scale_},
                         {face_->sheet, region}});
        origin.x += advance * scale_;
    }
    return quads;
}

int BitmapFont::width(std::string_view line) const {
    // Ends at the right edge of the last picture, not after its advance: at scale 2, two glyphs 5
    // wide with offset 1 and advance 7 give 14 + 2 + 10 = 26, not 28.
    const auto quads = layOut(line, {});
    return quads.empty() ? 0 : static_cast<int>(quads.back().rect.right());
}

void BitmapFont::draw(Bitmap& target, std::string_view line, int x, int y, Rgb color) const {
    for (const QuadShape& quad : layOut(line, {})) {
        target.draw(stencil(quad, color), x + static_cast<int>(quad.rect.x),
                    y + static_cast<int>(quad.rect.y));
    }
}

}  // namespace rt
