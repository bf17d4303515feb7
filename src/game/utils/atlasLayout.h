#pragma once

#include <algorithm>
#include <bit>

#include "runtime/Geometry.h"

namespace velmor {

/// A texture into which the catalogue packs its pictures. A picture that finds no room is never
/// shown, so the sprite tool refuses a table unless every picture finds room.
struct AtlasLayout {
    rt::Size size;
    int padding = 0;  ///< Free pixels around each picture.
};

/// Shared by the thumbnails of all entries.
inline constexpr AtlasLayout kThumbnailAtlas{{2048, 1024}, 2};

/// One entry's distinct frames: one row of them, folded until it is narrow enough, in powers of
/// two.
constexpr AtlasLayout motionAtlas(int frames, rt::Size frame) {
    constexpr int kSmallest = 8;
    constexpr int kLargest = 2048;
    rt::Size size{frames * frame.width, frame.height};
    while (size.width > kLargest) size = {size.width / 2, size.height * 2};
    const auto side = [&](int length) {
        return static_cast<int>(std::bit_ceil<unsigned>(std::clamp(length, kSmallest, kLargest)));
    };
    return {{side(size.width), side(size.height)}, 0};
}

}  // namespace velmor
