#include "layers/SourceLines.h"

#include <iterator>

namespace velmor::layers {
namespace {

/// Walks a source text once, keeping what is code.
class Reader {
public:
    explicit Reader(std::string text) : text_(std::move(text)) {}

    std::vector<std::string> lines() {
        while (at_ < text_.size()) step();
        lines_.push_back(std::move(line_));
        return std::move(lines_);
    }

private:
    void step() {
        if (next("\\\n")) {
            ++joined_;
        } else if (next("\n")) {
            endLine();
        } else if (next("//")) {
            skipPast("\n", true);
        } else if (next("/*")) {
            line_ += ' ';
            skipPast("*/", false);
        } else if (next("R\"")) {
            line_ += "R\"";
            skipRawString();
        } else {
            const char letter = text_[at_++];
            line_ += letter;
            if (letter == '"' || letter == '\'') keepLiteral(letter);
        }
    }

    bool next(std::string_view word) {
        if (text_.compare(at_, word.size(), word) != 0) return false;
        at_ += word.size();
        return true;
    }

    void endLine() {
        lines_.push_back(std::move(line_));
        line_.clear();
        for (; joined_ > 0; --joined_) lines_.emplace_back();
    }

    /// Drops all up to `end`, which ends a line when it is a line break; the line breaks inside
    /// stay, so that the lines keep their numbers.
    void skipPast(std::string_view end, bool endsLine) {
        while (at_ < text_.size() && text_.compare(at_, end.size(), end) != 0) {
            if (text_[at_++] == '\n') endLine();
        }
        if (at_ >= text_.size()) return;
        at_ += end.size();
        if (endsLine) endLine();
    }

    /// Takes a literal, or the name of an included header, to its closing quote, so that nothing
    /// in it counts as a comment.
    void keepLiteral(char quote) {
        while (at_ < text_.size() && text_[at_] != quote && text_[at_] != '\n') {
            if (text_[at_] == '\\' && at_ + 1 < text_.size()) line_ += text_[at_++];
            line_ += text_[at_++];
        }
        if (at_ < text_.size() && text_[at_] == quote) line_ += text_[at_++];
    }

    /// Drops the text of a raw string literal, whose lines could look like directives.
    void skipRawString() {
        const std::size_t open = text_.find('(', at_);
        if (open == text_.npos) return;
        const std::string close = ")" + text_.substr(at_, open - at_) + "\"";
        skipPast(close, false);
        line_ += '"';
    }

    std::string text_;
    std::size_t at_ = 0;
    std::string line_;
    std::vector<std::string> lines_;
    int joined_ = 0;  ///< Line breaks that a backslash removed from the current line.
};

}  // namespace

std::vector<std::string> codeLines(std::istream& source) {
    return Reader(std::string(std::istreambuf_iterator<char>(source), {})).lines();
}

}  // namespace velmor::layers
