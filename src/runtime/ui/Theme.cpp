/*
 * Draws the marks and captions of the controls as white textures, which take their colour when
 * they are painted. The marks are drawn once, with the theme, while `text` renders anew on each
 * call, so a control keeps the texture it gets.
 */
#include "runtime/ui/Theme.h"

#include <algorithm>
#include <initializer_list>

#include "runtime/text/LineBreaks.h"
#include "runtime/text/PixelFont.h"

namespace rt::ui {
namespace {

constexpr int kFontSize = 16;
constexpr int kLeading = 4;

// Each character becomes a square of `kDot` units, so 7 rows of 4 give 8 by 14. The first row sets
// the width, and no other row may be shorter.
Texture drawMark(std::initializer_list<std::string_view> rows) {
    const int columns = static_cast<int>(rows.begin()->size());
    Bitmap bitmap(columns * kDot, static_cast<int>(rows.size()) * kDot);
    for (int y = 0; const std::string_view row : rows) {
        for (int x = 0; x < columns; ++x) {
            if (row[x] == '#') bitmap.fillRect({x * kDot, y * kDot, kDot, kDot}, 0xFFFFFFFF);
        }
        ++y;
    }
    return Texture::fromBitmap(std::move(bitmap));
}

/// In the order of `Mark`.
std::vector<Texture> drawMarks() {
    // `Theme::mark` uses the enum's value as the index, so a new mark needs the same place in both
    // lists.
    return {
        Texture{},
        drawMark({"...#", "..##", ".###", "####", ".###", "..##", "...#"}),
        drawMark({"#...", "##..", "###.", "####", "###.", "##..", "#..."}),
        drawMark({"#######", ".#####.", "..###..", "...#..."}),
        drawMark({"......##", ".....###", "##..###.", "######..", ".####...", "..##...."}),
        drawMark({"######", "######"}),
        drawMark({"..##..", "..##..", "######", "######", "..##..", "..##.."}),
    };
}

}  // namespace

Theme::Theme(Runtime& owner) : runtime(owner), marks_(drawMarks()) {}

Texture Theme::text(std::string_view text, int wrapWidth) const {
    const PixelFont font(kFontSize);
    const auto lines = wrapWidth > 0 ? font.wrap(text, wrapWidth) : splitLines(text);
    int width = 0;
    for (const std::string_view line : lines) width = std::max(width, font.width(line));
    // Text without any width gives an empty texture instead of a bitmap with no columns.
    if (width == 0) return {};

    const int pitch = font.height() + kLeading;
    // Leading lies only between lines: at a font height of 16, two lines take 2 * 20 - 4 = 36.
    Bitmap bitmap(width, static_cast<int>(lines.size()) * pitch - kLeading);
    for (int row = 0; const std::string_view line : lines) {
        font.draw(bitmap, line, 0, row++ * pitch, 0xFFFFFF);
    }
    return Texture::fromBitmap(std::move(bitmap));
}

}  // namespace rt::ui
