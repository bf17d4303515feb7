#pragma once

#include "Sound.h"

namespace sounds {

/// Loudness in LUFS, near enough: weighted for the ear as in ITU-R BS.1770, but gated in blocks of
/// 100 ms, so that a short effect can be compared with a long piece.
double loudnessOf(const Samples& samples);

double peakOf(const Samples& samples);

}  // namespace sounds
