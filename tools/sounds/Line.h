#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sounds {

/// A fault in a source file. The message reads "file:line: reason".
struct SourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Source {
    std::string file;
    std::string text;
};

struct Range {
    double low;
    double high;
};

/// The words of one source line, and the means to refuse it.
struct Line {
    std::string file;
    int number = 1;
    std::vector<std::string> words;

    [[noreturn]] void refuse(const std::string& reason) const;

    /// Refuses the line unless it has as many words as `form`, such as "tempo BEATS".
    void expect(std::string_view form) const;

    double numberIn(std::string_view text, Range range) const;
    int wholeNumberIn(std::string_view text, Range range) const;

    /// Reads a note name such as "c4", "f#5" or "bb2".
    double pitch(std::string_view text) const;
};

/// The lines that hold something besides a comment.
std::vector<Line> linesOf(const Source& source);

std::vector<std::string> split(std::string_view text, char separator);

std::string quote(std::string_view text);

}  // namespace sounds
