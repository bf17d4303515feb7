#pragma once

#include <string>

namespace font {

/// Turns a hand-drawn font, such as assets/font/velmor.font, into a glyph bitmap and its XML
/// descriptor. Throws `std::runtime_error`, naming the line at fault.
void writeGlyphSheet(const std::string& source, const std::string& png, const std::string& xml);

}  // namespace font
