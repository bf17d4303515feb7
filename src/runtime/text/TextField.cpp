/*
 * Lays the text out once, when it is set, and keeps the quads for drawing and for the fit check.
 * Colour is applied only while drawing, so a new colour needs no new layout.
 */
#include "runtime/text/TextField.h"

namespace rt {
namespace {

std::array<Rect, 4> edgesOf(const Rect& box) {
    return {{{0, 0, box.width, 1},
             {0, box.height - 1, box.width, 1},
             {0, 0, 1, box.height},
             {box.width - 1, 0, 1, box.height}}};
}

}  // namespace

TextField::TextField(BitmapFont font, Size box, std::string text, Rgb color)
    : font_(std::move(font)), box_(box) {
    setText(std::move(text));
    setColor(color);
}

void TextField::setText(std::string text) {
    text_ = std::move(text);
    glyphs_.clear();
    const auto lines = font_.wrap(text_, box_.width);
    // The last line counts with its glyph height, not the line pitch: three lines with a pitch of
    // 20 and a height of 16 take 2 * 20 + 16 = 56.
    const int height = (static_cast<int>(lines.size()) - 1) * font_.lineHeight() + font_.height();
    int top = (box_.height - height) / 2;
    for (const std::string_view line : lines) {
        const int left = (box_.width - font_.width(line)) / 2;
        const auto quads = font_.layOut(line, {1.0 * left, 1.0 * top});
        glyphs_.insert(glyphs_.end(), quads.begin(), quads.end());
        top += font_.lineHeight();
    }
}

bool TextField::fits() const {
    const auto inside = [this](const QuadShape& glyph) {
        // The overlap equals the glyph's own rectangle only when nothing sticks out.
        return bounds().intersected(glyph.rect) == glyph.rect;
    };
    return font_.covers(text_) && std::ranges::all_of(glyphs_, inside);
}

void TextField::draw(DrawList& list, const DrawState& state) const {
    // Takes the quad by value, so the stored glyphs stay untinted.
    const auto addTinted = [&](QuadShape quad) {
        quad.colors.fill(color_);
        list.add(quad, state);
    };
    for (const QuadShape& glyph : glyphs_) addTinted(glyph);
    if (!border) return;
    for (const Rect& edge : edgesOf(bounds())) addTinted({edge, {}});
}

}  // namespace rt
