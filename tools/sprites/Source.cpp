/*
 * Splits a file into lines of words and hands the words out with checks. `Source` reads the whole
 * file when it is made, dropping comments and joining continued lines; a parser then takes a
 * `Line` at a time and its words from left to right, with a position that only moves forward. A
 * fault at any stage becomes a `SourceError` with the file and the number of the first physical
 * line, which the parsers get simply by calling `fail`.
 */
#include "sprites/Source.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <sstream>
#include <utility>

namespace velmor::sprites {
namespace {

/// Returns whether the line is continued on the next.
bool appendWords(std::string text, std::vector<std::string>& words) {
    // The comment goes first, so a backslash in front of it still continues the line, and one
    // inside it does not.
    text = text.substr(0, text.find('#'));
    // Removing the carriage return too lets a backslash be the last character in files with
    // Windows line ends. In a blank line nothing is found, and `npos` + 1 is 0, which erases it
    // all.
    text.erase(text.find_last_not_of(" \t\r") + 1);
    const bool continued = text.ends_with('\\');
    if (continued) text.pop_back();
    std::istringstream stream(text);
    for (std::string word; stream >> word;) words.push_back(word);
    return continued;
}

}  // namespace

std::string quote(std::string_view text) {
    return '"' + std::string(text) + '"';
}

SourceError::SourceError(const std::filesystem::path& file, int line, const std::string& reason)
    : std::runtime_error(file.string() + ':' + std::to_string(line) + ": " + reason) {}

Line::Line(std::filesystem::path file, int number, std::vector<std::string> words)
    : file_(std::move(file)), number_(number), words_(std::move(words)) {}

std::string Line::word(const std::string& what) {
    if (done()) fail("expected " + what);
    return words_[next_++];
}

std::string Line::name(const std::string& what) {
    std::string text = word(what);
    // `isalnum` is undefined for negative values, which a plain `char` can hold, hence the
    // unsigned parameter.
    if (!std::ranges::all_of(text, [](unsigned char c) { return std::isalnum(c) != 0; })) {
        fail(what + " holds only letters and digits, unlike " + quote(text));
    }
    return text;
}

// The choices are tried in turn, and the word is taken only on a match. The list built on the way
// serves the message if none matches.
std::string Line::oneOf(const std::vector<std::string>& choices) {
    std::string list;
    for (const auto& choice : choices) {
        if (accept(choice)) return choice;
        list += ' ' + choice;
    }
    fail("expected one of:" + list);
}

int Line::number(const std::string& what, int min, int max) {
    return toNumber(word(what), what, min, max);
}

bool Line::accept(std::string_view expected) {
    if (done() || words_[next_] != expected) return false;
    ++next_;
    return true;
}

void Line::expectDone() const {
    if (!done()) fail("unexpected " + quote(words_[next_]));
}

int Line::toNumber(std::string_view text, const std::string& what, int min, int max) const {
    int value = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // `from_chars` stops at the first character that does not belong, so "12x" is caught by `end`.
    // A value too large for an int sets `error`, and a leading plus is refused.
    if (error != std::errc{} || end != last || value < min || value > max) {
        fail(what + " is a number from " + std::to_string(min) + " to " + std::to_string(max) +
             ", not " + quote(text));
    }
    return value;
}

void Line::fail(const std::string& reason) const {
    throw SourceError(file_, number_, reason);
}

Source::Source(std::filesystem::path file) : file_(std::move(file)) {
    std::ifstream stream(file_);
    if (!stream) fail("cannot read the file");
    int number = 0;
    for (std::string text; std::getline(stream, text);) {
        const int first = ++number;
        std::vector<std::string> words;
        while (appendWords(text, words) && std::getline(stream, text)) ++number;
        // Blank lines and comments are dropped here but have been counted, so the numbers match
        // the file.
        if (!words.empty()) lines_.emplace_back(file_, first, std::move(words));
    }
}

void Source::fail(const std::string& reason) const {
    throw SourceError(file_, 1, reason);
}

}  // namespace velmor::sprites
