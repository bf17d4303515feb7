#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmor::layers {

/// A line marker of GCC's preprocessed output, `# LINE "FILE" FLAGS`, where flag 1 enters an
/// included file and 2 returns from one.
struct Marker {
    int line = 0;
    std::string file;
    bool enters = false;
    bool returns = false;
};

/// The marker that `text` reads as; none when it is not one whole.
std::optional<Marker> markerOf(std::string_view text);

/// Where a line of the preprocessor's output comes from; `file` holds until the next is read.
struct Place {
    std::string_view file;  ///< As its marker names it; the main source as its command does.
    int line;
};

/// Follows GCC's preprocessed output a line at a time: the lines that the compiler wrote of its
/// own, its markers and the includes that it lists, and the others, which are the text. The
/// caller tells which is which, as text may read as either, in a raw string literal.
///
/// Only the marker flags move it from file to file, since a `#line` may name any file. A marker
/// written into a source, which the compiler takes for its own, would move it too: the caller
/// refuses those, of which the compiler warns.
class LineMarkers {
public:
    explicit LineMarkers(std::string mainSource);

    /// A line of the text.
    void text() { ++line_; }
    void marker(Marker marker);
    /// An include that the compiler listed; gives where it stands.
    Place include() { return {file(), line_++}; }

    /// False when the output had no marker, returned from a file that it had not entered, or
    /// ended in one.
    bool followed() const { return marked_ && followed_ && entered_.empty(); }

private:
    std::string_view file() const { return entered_.empty() ? outside_ : entered_.back(); }

    std::string main_;
    std::string outside_;  ///< The name of what is read outside every entered file.
    std::vector<std::string> entered_;
    int line_ = 1;
    bool marked_ = false;
    bool followed_ = true;
};

}  // namespace velmor::layers
