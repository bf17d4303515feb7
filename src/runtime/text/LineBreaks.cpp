/*
 * Cuts text into paragraphs at line feeds, and a paragraph into the smallest pieces that a line
 * break may separate. The pieces are views that cover the paragraph in order and without gaps, so
 * neighbours can be joined again by their addresses.
 */
#include "runtime/text/LineBreaks.h"

#include "runtime/text/Utf8.h"

namespace rt {
namespace {

constexpr std::u32string_view kNeverFirst =
    U" 　、。，．・：；？！…‥〜～ー々ゝゞヽヾ％）］｝〕〉》」』】’”"
    U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ,.:;?!%)]}";
constexpr std::u32string_view kNeverLast = U"（［｛〔〈《「『【‘“([{";

bool isLatin(char32_t character) {
    return character > ' ' && character < 0x7F;
}

bool isKatakana(char32_t character) {
    return (character >= U'ァ' && character <= U'ヶ') || character == U'ー';
}

bool mayBreakBetween(char32_t before, char32_t after) {
    if (kNeverFirst.find(after) != std::u32string_view::npos) return false;
    if (kNeverLast.find(before) != std::u32string_view::npos) return false;
    return !(isLatin(before) && isLatin(after)) && !(isKatakana(before) && isKatakana(after));
}

}  // namespace

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (auto end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What is left counts even when it is empty: "a\n" gives "a" and "".
    lines.push_back(text);
    return lines;
}

std::vector<std::string_view> unbreakablePieces(std::string_view paragraph) {
    std::vector<std::string_view> pieces;
    char32_t before = 0;
    while (!paragraph.empty()) {
        const char* start = paragraph.data();
        const char32_t character = popCharacter(paragraph);
        // The character joins the piece before it by taking over its start. In "go on" the space
        // may not begin a piece, so the pieces are "go " and "on".
        if (!pieces.empty() && !mayBreakBetween(before, character)) {
            start = pieces.back().data();
            pieces.pop_back();
        }
        pieces.emplace_back(start, paragraph.data());
        before = character;
    }
    return pieces;
}

}  // namespace rt
