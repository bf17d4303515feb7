/*
 * Looks characters up in an embedded table of fixed-size records and paints them row by row.
 * Measuring and drawing both pop characters off the line and fetch them through the same fallback,
 * so their advances agree. The binary search needs the records in ascending order of code.
 */
#include "runtime/text/PixelFont.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <ranges>
#include <string>

#include "runtime/Assets.h"
#include "runtime/text/Utf8.h"

namespace rt {
namespace {

/// Copies it out, since embedded bytes need not be aligned.
GlyphRecord recordAt(std::string_view table, int index) {
    GlyphRecord record;
    std::memcpy(&record, table.data() + index * sizeof record, sizeof record);
    return record;
}

void drawRow(Bitmap& target, std::uint16_t bits, int x, int y, Argb color) {
    while (bits != 0) {
        // Each pass shifts out the clear pixels, then the inked ones, from the top bit down.
        // 0x6000 gives a gap of 1 and a run of 2, so a single rectangle two wide is filled at x +
        // 1.
        const int gap = std::countl_zero(bits);
        bits <<= gap;
        const int run = std::countl_one(bits);
        bits <<= run;
        target.fillRect({x + gap, y, run, 1}, color);
        x += gap + run;
    }
}

}  // namespace

// `size_` is declared before `table_`, so it is already set when it names the asset.
PixelFont::PixelFont(int size)
    : size_(size < 16 ? 14 : 16),
      table_(findAsset("font/text" + std::to_string(size_) + ".glyphs").value()) {}

std::optional<GlyphRecord> PixelFont::find(char32_t character) const {
    const auto indices = std::views::iota(0, static_cast<int>(table_.size() / sizeof(GlyphRecord)));
    const auto codeAt = [this](int index) -> char32_t { return recordAt(table_, index).code; };
    const auto found = std::ranges::lower_bound(indices, character, {}, codeAt);
    if (found == indices.end() || codeAt(*found) != character) return std::nullopt;
    return recordAt(table_, *found);
}

GlyphRecord PixelFont::glyph(char32_t character) const {
    if (const auto found = find(character)) return *found;
    // The table must hold 〓 itself, since `value()` throws without it.
    return find(U'〓').value();
}

int PixelFont::width(std::string_view line) const {
    int total = 0;
    while (!line.empty()) total += glyph(popCharacter(line)).width;
    return total;
}

void PixelFont::draw(Bitmap& target, std::string_view line, int x, int y, Rgb color) const {
    while (!line.empty()) {
        const GlyphRecord record = glyph(popCharacter(line));
        for (int row = 0; row < size_; ++row) {
            drawRow(target, record.rows[row], x, y + row, 0xFF000000 | color);
        }
        x += record.width;
    }
}

}  // namespace rt
