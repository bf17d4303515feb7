/*
 * Turns each quad into four vertices and groups neighbouring quads into batches. A quad can join
 * only the last batch, and only with the same sheet and clip, because joining an earlier one would
 * change what lies on top. Corners are mapped to the list's coordinates and shifted onto whole
 * pixels.
 */
#include "runtime/display/DrawList.h"

#include <cmath>

namespace rt {
namespace {

// The low bit of the index picks right over left and the next one bottom over top, which matches
// the order of `QuadShape::colors`.
Point corner(const Rect& rect, std::size_t index) {
    return {index % 2 ? rect.right() : rect.x, index / 2 ? rect.bottom() : rect.y};
}

Rect textureCoordinates(const Texture& texture) {
    if (!texture) return {};
    const double width = texture.sheet->width();
    const double height = texture.sheet->height();
    const PixelRect& region = texture.region;
    return {region.x / width, region.y / height, region.width / width, region.height / height};
}

/// A quad between pixels would be sampled unevenly and show its neighbours in the atlas.
Point shiftOntoPixels(Point origin) {
    return Point{std::floor(origin.x + 0.5), std::floor(origin.y + 0.5)} - origin;
}

}  // namespace

void DrawList::add(const QuadShape& quad, const DrawState& state) {
    if (quad.rect.empty()) return;
    if (batches.empty() || batches.back().sheet != quad.texture.sheet ||
        batches.back().clip != state.clip) {
        // The batch has to be opened before the quad's vertices are appended, as it records their
        // start.
        batches.push_back({quad.texture.sheet, state.clip, vertices.size(), 0});
    }
    ++batches.back().quadCount;

    const Rect source = textureCoordinates(quad.texture);
    // One shift serves all four corners, so the quad keeps its size: a corner at x = 10.3 moves
    // the whole quad by -0.3.
    const Point shift = shiftOntoPixels(state.transform.map(corner(quad.rect, 0)));
    const auto alpha = static_cast<std::uint8_t>(state.alpha * 255 + 0.5);
    for (std::size_t i = 0; i < quad.colors.size(); ++i) {
        const Point at = state.transform.map(corner(quad.rect, i)) + shift;
        const Point uv = corner(source, i);
        const auto channel = [&](int bit) {
            return static_cast<std::uint8_t>(quad.colors[i] >> bit);
        };
        vertices.push_back({static_cast<float>(at.x), static_cast<float>(at.y),
                            static_cast<float>(uv.x), static_cast<float>(uv.y), channel(16),
                            channel(8), channel(0), alpha});
    }
}

void DrawList::clear() {
    vertices.clear();
    batches.clear();
}

}  // namespace rt
