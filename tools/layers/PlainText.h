#pragma once

#include <string>
#include <string_view>

namespace velmor::layers {

/// The text of a preprocessed source without the compiler's own lines, with its blanks left out,
/// against which the lines of an output with those lines are read in turn. The two outputs differ
/// in their blanks, as the compiler breaks the lines otherwise, but not in their words.
class PlainText {
public:
    /// Appends what `line` holds besides blanks.
    static void append(std::string_view line, std::string& text);

    explicit PlainText(std::string text) : text_(std::move(text)) {}

    /// Takes what `line` holds besides blanks, when it comes next; a blank line always.
    bool take(std::string_view line);
    bool taken() const { return at_ == text_.size(); }

private:
    std::string text_;
    std::size_t at_ = 0;
};

}  // namespace velmor::layers
