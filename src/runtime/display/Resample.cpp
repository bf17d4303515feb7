/*
 * Scales a bitmap by averaging areas, in two passes: first across each row, then down each column
 * of that result. `sharesAlong` works out which source pixels a new pixel overlaps and by how
 * much, and `average` blends them. Both passes fill their result row by row through one running
 * iterator.
 */
#include "runtime/display/Resample.h"

#include <algorithm>

namespace rt {
namespace {

/// A source pixel, and how much of it a new pixel covers.
struct Share {
    int index;
    int weight;
};
using Shares = std::vector<Share>;

/// For each of `to` new pixels along an axis of `from` source pixels.
std::vector<Shares> sharesAlong(int from, int to) {
    std::vector<Shares> all(to);
    for (int i = 0; i < to; ++i) {
        // Both axes are measured in units that keep the sums whole: a new pixel is `from` units
        // wide and a source pixel `to`. From 3 pixels to 2, new pixel 0 spans 0 to 3 and takes
        // weight 2 of source pixel 0 and weight 1 of source pixel 1.
        const int begin = i * from;
        const int end = begin + from;
        for (int index = begin / to; index * to < end; ++index) {
            const int covered = std::min(end, (index + 1) * to) - std::max(begin, index * to);
            all[i].push_back({index, covered});
        }
    }
    return all;
}

/// Weighted by opacity too, so that the colour of a transparent pixel does not bleed.
Argb average(const Shares& shares, auto pixelAt) {
    const Argb first = pixelAt(shares.front().index);
    // Equal pixels pass through unchanged, so that a fully transparent one keeps its colour bits,
    // which the sums below would drop.
    if (std::ranges::all_of(shares, [&](Share share) { return pixelAt(share.index) == first; })) {
        return first;
    }
    std::uint64_t area = 0, alpha = 0, red = 0, green = 0, blue = 0;
    for (const auto [index, weight] : shares) {
        const Argb pixel = pixelAt(index);
        const std::uint64_t ink = weight * (pixel >> 24);
        area += weight;
        alpha += ink;
        red += ink * (pixel >> 16 & 0xFF);
        green += ink * (pixel >> 8 & 0xFF);
        blue += ink * (pixel & 0xFF);
    }
    if (alpha == 0) return 0;
    // Opacity is divided by the area, colour by the ink. Opaque red and a clear pixel in equal
    // parts give alpha 127 with red still 255.
    return static_cast<Argb>(alpha / area << 24 | red / alpha << 16 | green / alpha << 8 |
                             blue / alpha);
}

Bitmap resampleAcross(const Bitmap& source, int width) {
    const std::vector<Shares> columns = sharesAlong(source.width(), width);
    Bitmap result(width, source.height());
    auto to = result.pixels().begin();
    for (int y = 0; y < source.height(); ++y) {
        for (const Shares& column : columns) {
            *to++ = average(column, [&](int x) { return source.at(x, y); });
        }
    }
    return result;
}

Bitmap resampleDown(const Bitmap& source, int height) {
    Bitmap result(source.width(), height);
    auto to = result.pixels().begin();
    for (const Shares& row : sharesAlong(source.height(), height)) {
        for (int x = 0; x < source.width(); ++x) {
            *to++ = average(row, [&](int y) { return source.at(x, y); });
        }
    }
    return result;
}

}  // namespace

Bitmap resample(const Bitmap& source, Size size) {
    if (size == Size{source.width(), source.height()}) return source;
    // An empty source yields no shares, and `average` needs at least one.
    if (source.pixels().empty()) return Bitmap(size.width, size.height);
    return resampleDown(resampleAcross(source, size.width), size.height);
}

}  // namespace rt
