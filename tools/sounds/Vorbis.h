#pragma once

#include "Sound.h"

namespace sounds {

/// The bytes of a mono Ogg Vorbis file that decodes to exactly as many samples as were given. The
/// same samples always give the same bytes.
std::string encodeVorbis(const Samples& samples);

}  // namespace sounds
