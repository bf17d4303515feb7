#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmor::layers {

/// Where a line of the preprocessor's output comes from; `file` holds until the next is read.
struct Place {
    std::string_view file;  ///< As its marker names it; the main source as its command does.
    int line;
};

/// Follows GCC's preprocessed output a line at a time by its line markers, `# LINE "FILE" FLAGS`,
/// where flag 1 enters an included file and 2 returns from it. Only these flags move it from file
/// to file, since a `#line` may name any file; a marker without them sets the line alone. Outside
/// every included file the text is the main source's: the compiler's own definitions and those of
/// the command line write none.
class LineMarkers {
public:
    explicit LineMarkers(std::string mainSource) : files_{std::move(mainSource)} {}

    /// Where the line `text` comes from; none for a line marker.
    std::optional<Place> read(std::string_view text);

    /// False when the output returned from a file that it had not entered, or ended in one. Then
    /// text that reads as a marker, as in a raw string literal, was taken for one, and the files
    /// of the places may be wrong.
    bool followed() const { return followed_ && files_.size() == 1; }

private:
    std::vector<std::string> files_;  ///< The main source, then each file entered and not left.
    int line_ = 1;
    bool followed_ = true;
};

}  // namespace velmor::layers
