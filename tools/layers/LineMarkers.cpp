#include "layers/LineMarkers.h"

#include <charconv>

namespace velmor::layers {
namespace {

constexpr std::string_view kCommandLine = "<command-line>";
constexpr std::string_view kBuiltIn = "<built-in>";

/// The file's name after a marker's line number, which GCC writes in quotes, with a backslash
/// before each backslash or quote in it and a line end as "\n"; gives the length read, or 0.
std::size_t readName(std::string_view text, std::string& name) {
    if (!text.starts_with('"')) return 0;
    for (std::size_t at = 1; at < text.size(); ++at) {
        if (text[at] == '"') return at + 1;
        if (text[at] == '\\' && ++at < text.size()) {
            name += text[at] == 'n' ? '\n' : text[at];
        } else {
            name += text[at];
        }
    }
    return 0;
}

}  // namespace

std::optional<Marker> markerOf(std::string_view text) {
    if (!text.starts_with("# ")) return std::nullopt;
    Marker marker;
    const auto [after, error] = std::from_chars(text.begin() + 2, text.end(), marker.line);
    if (error != std::errc() || after == text.end() || *after != ' ') return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(after + 1 - text.begin()));
    const std::size_t named = readName(text, marker.file);
    if (named == 0) return std::nullopt;
    text.remove_prefix(named);
    // Flags, each a digit from 1 to 4 after a blank; the first is 1 or 2 if either is there.
    for (std::size_t at = 0; at < text.size(); at += 2) {
        if (text[at] != ' ' || at + 1 == text.size() || text[at + 1] < '1' || text[at + 1] > '4') {
            return std::nullopt;
        }
    }
    marker.enters = text.starts_with(" 1");
    marker.returns = text.starts_with(" 2");
    return marker;
}

LineMarkers::LineMarkers(std::string mainSource) : main_(std::move(mainSource)), outside_(main_) {}

void LineMarkers::marker(Marker marker) {
    marked_ = true;
    if (marker.enters) {
        entered_.push_back(std::move(marker.file));
    } else if (marker.returns && entered_.empty()) {
        followed_ = false;
    } else if (marker.returns) {
        entered_.pop_back();
    }
    // Outside every file, the compiler goes between the main source and its own pseudo-files,
    // at line 0, which no `#line` may name.
    if (entered_.empty() && !marker.enters) {
        const bool pseudo = marker.file == kCommandLine || marker.file == kBuiltIn;
        outside_ = pseudo && marker.line == 0 ? marker.file : main_;
    }
    line_ = marker.line;
}

}  // namespace velmor::layers
