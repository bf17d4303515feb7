#pragma once

#include <string>

namespace font {

/// Merges a Latin-1 and a JIS X 0208 bitmap font of one size into the table of `rt::GlyphRecord`
/// that the runtime's text font reads. Throws `std::runtime_error`.
void writeGlyphTable(const std::string& latinFont, const std::string& jisFont,
                     const std::string& output);

}  // namespace font
