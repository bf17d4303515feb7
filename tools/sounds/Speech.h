#pragma once

#include "Sound.h"

namespace sounds {

inline constexpr int speechRate = 22050;

/// `kana` as espeak-ng says it, in a low voice at `speechRate`. Throws if the program fails.
Samples speak(const std::string& kana, int wordsPerMinute);

}  // namespace sounds
