#pragma once

#include <string_view>

#include "runtime/time/Duration.h"

namespace rt {

/// A compressed sound: mono Ogg Vorbis at `kSampleRate`.
class Sound {
public:
    static constexpr int kSampleRate = 44100;

    /// The bytes are not copied; they must stay valid for the whole run.
    explicit Sound(std::string_view oggBytes);

    std::string_view bytes() const { return bytes_; }
    Duration length() const { return length_; }

private:
    std::string_view bytes_;
    Duration length_;
};

/// How a sound is played.
struct Playback {
    Duration offset{};  ///< Where every pass starts.
    int loops = 0;      ///< The number of passes; 0 counts as 1.
    double gain = 1;    ///< May be above 1.
};

}  // namespace rt
