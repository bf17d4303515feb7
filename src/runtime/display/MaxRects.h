#pragma once

#include <optional>
#include <vector>

#include "runtime/Geometry.h"

namespace rt {

/// Packs rectangles into a sheet by keeping all the largest free rectangles, which may overlap.
class MaxRects {
public:
    /// Keeps `padding` free pixels around each picture.
    explicit MaxRects(Size sheet, int padding = 0)
        : padding_(padding), free_{{0, 0, sheet.width, sheet.height}} {}

    /// The picture's place, without its padding. Takes the topmost, then leftmost, room that fits;
    /// equal sizes so fill a perfect grid.
    std::optional<PixelRect> place(Size picture);

private:
    void occupy(PixelRect used);
    void addFree(PixelRect rect);

    int padding_;
    std::vector<PixelRect> free_;
};

}  // namespace rt
