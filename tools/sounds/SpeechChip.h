#pragma once

#include "Sound.h"

namespace sounds {

/// Makes a buzz say `word` by passing it through the mouth shapes of real speech. That frees the
/// word's pitch and length from the speech engine, and gives it the grain of the other chip voices.
Samples renderWord(const Word& word);

}  // namespace sounds
