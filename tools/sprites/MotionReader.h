#pragma once

#include "sprites/Source.h"
#include "sprites/Sprite.h"

namespace velmor::sprites {

/// Reads what follows the word "motion". Whether the frames' patterns exist is not checked.
Motion readMotion(Line& line);

}  // namespace velmor::sprites
