#pragma once

#include <array>
#include <cstdint>

namespace rt {

/// One glyph of a `PixelFont`. The font's asset is an array of these, sorted by `code`, which the
/// build writes in the machine's own byte order.
struct GlyphRecord {
    static constexpr int kMaxSize = 16;

    std::uint16_t code = 0;
    std::uint16_t width = 0;
    std::array<std::uint16_t, kMaxSize> rows{};  ///< From the top; the highest bit is leftmost.
};

}  // namespace rt
