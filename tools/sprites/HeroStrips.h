#pragma once

#include <vector>

#include "sprites/Library.h"
#include "sprites/Sheet.h"

namespace velmor::sprites {

/// The hero with his layers stacked as in the game: each action in each facing and grade of gear.
std::vector<Strip> heroStrips(Library& library);

}  // namespace velmor::sprites
