#pragma once

#include <filesystem>

#include "runtime/audio/Sound.h"

namespace host {

/// Writes the sound as a 16-bit WAV file. Throws when that cannot be done.
void saveWave(const rt::Sound& sound, const std::filesystem::path& file);

}  // namespace host
