/*
 * Breaks text into lines that fit a column, and tells whether a font covers a text, by asking the
 * font for widths and glyphs. Each paragraph is split into pieces, which join the last line while
 * they fit. The lines are views, so the caller's text must outlive them.
 */
#include "runtime/text/Font.h"

#include "runtime/text/LineBreaks.h"
#include "runtime/text/Utf8.h"

namespace rt {
namespace {

std::string_view withoutTrailingSpaces(std::string_view text) {
    // For nothing but spaces the search gives npos, and npos + 1 wraps to 0, so the result is
    // empty.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

/// Fills lines with the pieces of one paragraph, which must come in order and without gaps.
class LineFiller {
public:
    LineFiller(const Font& font, int columnWidth) : font_(font), columnWidth_(columnWidth) {}

    void fill(std::string_view paragraph, std::vector<std::string_view>& lines) const {
        // An empty paragraph thus still gives a line, and this empty view already points at the
        // text from which `append` grows it.
        lines.push_back(paragraph.substr(0, 0));
        for (std::string_view piece : unbreakablePieces(paragraph)) {
            if (fits(piece)) {
                append(piece, lines);
                continue;
            }
            while (!piece.empty()) append(popPiece(piece), lines);
        }
    }

private:
    static std::string_view popPiece(std::string_view& text) {
        const std::string_view whole = text;
        popCharacter(text);
        return whole.substr(0, whole.size() - text.size());
    }

    bool fits(std::string_view line) const {
        return font_.width(withoutTrailingSpaces(line)) <= columnWidth_;
    }

    void append(std::string_view piece, std::vector<std::string_view>& lines) const {
        std::string_view& line = lines.back();
        const std::string_view longer(line.data(), line.size() + piece.size());
        // An empty line takes a piece of whatever width, so a character wider than the column
        // still gets a place.
        if (line.empty() || fits(longer)) {
            line = longer;
            return;
        }
        line = withoutTrailingSpaces(line);
        lines.push_back(piece);
    }

    const Font& font_;
    int columnWidth_;
};

}  // namespace

bool Font::covers(std::string_view text) const {
    while (!text.empty()) {
        const char32_t character = popCharacter(text);
        if (character != '\n' && !hasGlyph(character)) return false;
    }
    return true;
}

std::vector<std::string_view> Font::wrap(std::string_view text, int columnWidth) const {
    const LineFiller filler(*this, columnWidth);
    std::vector<std::string_view> lines;
    for (const std::string_view paragraph : splitLines(text)) filler.fill(paragraph, lines);
    return lines;
}

}  // namespace rt
