#include "runtime/audio/Sound.h"

#include <cstdint>

namespace rt {
namespace {

/// The last page of an Ogg stream states the sample count, which spares setting up a decoder.
std::uint64_t sampleCount(std::string_view ogg) {
    constexpr std::string_view kPageStart("OggS\0", 5);
    constexpr std::size_t kCountOffset = 6;
    constexpr std::size_t kCountBytes = 8;
    const std::size_t page = ogg.rfind(kPageStart);
    if (page == ogg.npos || page + kCountOffset + kCountBytes > ogg.size()) return 0;
    std::uint64_t count = 0;
    for (std::size_t i = kCountBytes; i-- > 0;) {
        count = count << 8 | static_cast<std::uint8_t>(ogg[page + kCountOffset + i]);
    }
    return count;
}

}  // namespace

Sound::Sound(std::string_view oggBytes)
    : bytes_(oggBytes),
      length_(fromSeconds(static_cast<double>(sampleCount(oggBytes)) / kSampleRate)) {}

}  // namespace rt
