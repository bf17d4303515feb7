#pragma once

#include "Line.h"
#include "Sound.h"

namespace sounds {

/// Reads a sound whose instruments may come from the shared `ensemble`. The notation is described
/// in assets/sounds/README.md. Throws `SourceError`.
Sound readSound(const Source& ensemble, const Source& source);

}  // namespace sounds
