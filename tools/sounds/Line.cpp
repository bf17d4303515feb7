/*
 * Splits a source into lines of words and reads numbers and note names from those words. Whatever
 * does not fit ends in an error that names the file and line. Blank and comment lines are counted
 * before they are dropped, so the numbers match the source.
 */
#include "Line.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace sounds {
namespace {

std::vector<std::string> wordsBeforeComment(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream stream(text);
    // Only a # at the front of a word begins a comment, so the note f#5 stays whole.
    for (std::string word; stream >> word && word.front() != '#';) words.push_back(word);
    return words;
}

}  // namespace

void Line::refuse(const std::string& reason) const {
    throw SourceError(file + ":" + std::to_string(number) + ": " + reason);
}

void Line::expect(std::string_view form) const {
    // Only the number of words is compared, not the words themselves.
    if (words.size() != split(form, ' ').size()) refuse("expected " + quote(form));
}

double Line::numberIn(std::string_view text, Range range) const {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Both ends of the range are allowed. Text left over, as in "12x", is refused, and so is
    // "nan", which fails the comparisons.
    if (error == std::errc{} && stop == end && value >= range.low && value <= range.high) {
        return value;
    }
    std::ostringstream reason;
    reason << quote(text) << " is not a number from " << range.low << " to " << range.high;
    refuse(reason.str());
}

int Line::wholeNumberIn(std::string_view text, Range range) const {
    const double value = numberIn(text, range);
    if (value != std::floor(value)) refuse(quote(text) + " is not a whole number");
    return static_cast<int>(value);
}

double Line::pitch(std::string_view text) const {
    // A letter's place here is its distance from c in semitones, with blanks for the altered
    // notes: g is at 7.
    constexpr std::string_view scale = "c d ef g a b";
    const bool altered = text.size() == 3 && (text[1] == '#' || text[1] == 'b');
    const bool wellFormed = (text.size() == 2 || altered) && scale.find(text[0]) != scale.npos &&
                            text.back() >= '0' && text.back() <= '8';
    if (!wellFormed) refuse(quote(text) + " is not a note");
    const int accidental = !altered ? 0 : text[1] == '#' ? 1 : -1;
    // c4 gives 12 * 5 = 60, f#5 gives 72 + 5 + 1 = 78 and bb2 gives 36 + 11 - 1 = 46.
    return 12 * (text.back() - '0' + 1) + static_cast<int>(scale.find(text[0])) + accidental;
}

std::vector<Line> linesOf(const Source& source) {
    std::vector<Line> lines;
    int number = 0;
    for (const std::string& text : split(source.text, '\n')) {
        Line line{source.file, ++number, wordsBeforeComment(text)};
        if (!line.words.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<std::string> split(std::string_view text, char separator) {
    // Starts with one piece, so even empty text gives one, and callers may take the front. Empty
    // pieces between separators are kept.
    std::vector<std::string> pieces(1);
    for (const char letter : text) {
        if (letter == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += letter;
        }
    }
    return pieces;
}

std::string quote(std::string_view text) {
    return '"' + std::string(text) + '"';
}

}  // namespace sounds
