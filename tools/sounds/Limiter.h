#pragma once

#include "Sound.h"

namespace sounds {

/// Turns the level down smoothly around every peak above `ceiling`. The end of a loop counts as
/// next to its start, so that the level does not jump at the seam.
void limit(Samples& samples, double ceiling, bool loops);

}  // namespace sounds
