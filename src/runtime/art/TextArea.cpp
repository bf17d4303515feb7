/*
 * Wraps a text with each setting in turn until it fits the box, then aligns and draws the lines.
 * `fits` and `drawInto` share this layout, so the check judges what will be drawn.
 */
#include "runtime/art/TextArea.h"

#include <algorithm>

namespace rt {
namespace {

struct Layout {
    const TextArea::Setting* setting = nullptr;
    std::vector<std::string_view> lines;
    int height = 0;
};

Layout layOut(const TextArea& area) {
    Layout layout;
    for (const TextArea::Setting& setting : area.settings) {
        layout.setting = &setting;
        layout.lines = setting.font->wrap(area.text, area.box.width);
        const int gaps = static_cast<int>(layout.lines.size()) - 1;
        // Three lines with increment 20 and font height 16 take 2 * 20 + 16 = 56 pixels.
        layout.height = gaps * setting.lineIncrement + setting.font->height();
        if (layout.height <= area.box.height) break;
    }
    return layout;
}

int offset(TextArea::Align align, int spare) {
    if (align == TextArea::Align::Start) return 0;
    // Spare space is negative when the text is too large; -10 centred gives -5, so it sticks out
    // equally on both sides.
    return align == TextArea::Align::Center ? spare / 2 : spare;
}

}  // namespace

bool TextArea::fits() const {
    const Layout layout = layOut(*this);
    return layout.height <= box.height && layout.setting->font->covers(text);
}

void TextArea::drawInto(Bitmap& target) const {
    const Layout layout = layOut(*this);
    const Font& font = *layout.setting->font;
    const int shadowDrop = std::max(1, font.height() / 12);
    int y = box.y + offset(down, box.height - layout.height);
    Rgb lineColor = firstLineColor;
    for (const std::string_view line : layout.lines) {
        const int x = box.x + offset(across, box.width - font.width(line));
        // The shadow goes first so that the text covers it.
        if (shadowColor) font.draw(target, line, x + shadowDrop, y + shadowDrop, *shadowColor);
        font.draw(target, line, x, y, lineColor);
        y += layout.setting->lineIncrement;
        lineColor = color;
    }
}

}  // namespace rt
