#pragma once

#include <vector>

#include "sprites/Sheet.h"
#include "sprites/Sprite.h"

namespace velmor::sprites {

/// One strip for each motion, and one for the patterns that no motion shows.
std::vector<Strip> motionStrips(const Sprite& sprite);

std::vector<Strip> thumbnailStrips(const Sprite& sprite);

}  // namespace velmor::sprites
