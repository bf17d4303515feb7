#include "layers/LineMarkers.h"

#include <charconv>

namespace velmor::layers {
namespace {

struct Marker {
    int line = 0;
    std::string file;
    bool enters = false;
    bool returns = false;
};

/// The file's name after a marker's line number, which GCC writes in quotes, with a backslash
/// before each backslash or quote in it.
std::optional<Marker> markerOf(std::string_view text) {
    if (!text.starts_with("# ")) return std::nullopt;
    Marker marker;
    const char* end = text.data() + text.size();
    const auto [after, error] = std::from_chars(text.data() + 2, end, marker.line);
    text.remove_prefix(static_cast<std::size_t>(after - text.data()));
    if (error != std::errc() || !text.starts_with(" \"")) return std::nullopt;
    std::size_t at = 2;
    for (; at < text.size() && text[at] != '"'; ++at) {
        if (text[at] == '\\' && at + 1 < text.size()) ++at;
        marker.file += text[at];
    }
    if (at == text.size()) return std::nullopt;
    const std::string_view flags = text.substr(at + 1);  // The first is 1 or 2 if any is.
    marker.enters = flags.starts_with(" 1");
    marker.returns = flags.starts_with(" 2");
    return marker;
}

}  // namespace

std::optional<Place> LineMarkers::read(std::string_view text) {
    std::optional<Marker> marker = markerOf(text);
    if (!marker) return Place{files_.back(), line_++};
    if (marker->enters) files_.push_back(std::move(marker->file));
    if (marker->returns && files_.size() == 1) followed_ = false;
    if (marker->returns && files_.size() > 1) files_.pop_back();
    line_ = marker->line;
    return std::nullopt;
}

}  // namespace velmor::layers
