#pragma once

#include <array>
#include <optional>
#include <vector>

#include "runtime/display/Texture.h"

namespace rt {

/// A filled or textured rectangle in some object's own coordinates.
struct QuadShape {
    Rect rect;
    Texture texture;  ///< Empty for plain colour.
    /// Top left, top right, bottom left, bottom right; they tint the texture.
    std::array<Rgb, 4> colors{0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
};

/// What an object inherits from those that contain it.
struct DrawState {
    Matrix transform;
    double alpha = 1;
    std::optional<Rect> clip;  ///< In the coordinates of the list.
};

/// A picture as batches of quads, back to front, ready for a host to submit.
struct DrawList {
    struct Vertex {
        float x, y;
        float u, v;  ///< From 0 to 1 across the batch's sheet.
        std::uint8_t r, g, b, a;

        friend bool operator==(const Vertex&, const Vertex&) = default;
    };

    /// One draw call.
    struct Batch {
        std::shared_ptr<const Bitmap> sheet;  ///< Null for plain colour.
        std::optional<Rect> clip;
        std::size_t firstVertex = 0;
        std::size_t quadCount = 0;

        friend bool operator==(const Batch&, const Batch&) = default;
    };

    /// The two triangles of a quad.
    static constexpr std::array<int, 6> kQuadIndices{0, 1, 3, 0, 3, 2};

    std::vector<Vertex> vertices;  ///< Four to a quad, in the order of `QuadShape::colors`.
    std::vector<Batch> batches;

    void add(const QuadShape& quad, const DrawState& state);
    void clear();

    friend bool operator==(const DrawList&, const DrawList&) = default;
};

}  // namespace rt
