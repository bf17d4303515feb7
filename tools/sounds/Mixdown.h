#pragma once

#include "Sound.h"

namespace sounds {

/// Renders `sound` at its length and loudness, with its peaks limited. What rings past the end of a
/// loop is heard at its start; any other sound is faded out. Throws if the sound is silent.
Samples mixDown(const Sound& sound);

}  // namespace sounds
