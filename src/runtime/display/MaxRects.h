#pragma once

#include <optional>
#include <vector>

#include "runtime/Geometry.h"

namespace rt {

/// Packs rectangles into a sheet by keeping all the largest free rectangles, which may overlap.
class MaxRects {
public:
    explicit MaxRects(Size sheet) : free_{{0, 0, sheet.width, sheet.height}} {}

    /// Takes the topmost, then leftmost, place that fits; equal sizes so fill a perfect grid.
    std::optional<PixelRect> place(Size size);

private:
    void occupy(PixelRect used);
    void addFree(PixelRect rect);

    std::vector<PixelRect> free_;
};

}  // namespace rt
