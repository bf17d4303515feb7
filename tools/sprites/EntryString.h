#pragma once

#include <string>

#include "sprites/Sprite.h"

namespace velmor::sprites {

/// The sprite as the game's catalogue reads it: URL variables on one line.
std::string entryString(const Sprite& sprite);

}  // namespace velmor::sprites
