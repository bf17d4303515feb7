#pragma once

#include <string>
#include <vector>

#include "sprites/Canvas.h"
#include "sprites/Library.h"

namespace velmor::sprites {

struct Cell {
    std::string label;
    Picture picture;
};

/// Pictures that belong together, such as the frames of a motion.
struct Strip {
    std::string title;
    std::vector<Cell> cells;
};

/// Lays the strips out like words on a page, each picture on a piece of the library's floor.
Canvas renderSheet(Library& library, const std::vector<Strip>& strips, int scale);

}  // namespace velmor::sprites
