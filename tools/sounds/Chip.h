#pragma once

#include "Sound.h"

namespace sounds {

/// The samples of one note, from its start to the end of its release.
Samples renderNote(const Note& note);

}  // namespace sounds
