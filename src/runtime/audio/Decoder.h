#pragma once

#include <memory>
#include <span>

#include "runtime/audio/Sound.h"

namespace rt {

/// Unpacks a sound piece by piece, so that no sound is ever held uncompressed. A sound that
/// cannot be decoded has no samples.
class Decoder {
public:
    explicit Decoder(const Sound& sound);
    ~Decoder();

    /// Up to `most` further samples, from -1 to 1; none at the end. Valid until the next call.
    std::span<const float> read(std::size_t most);
    void seek(Duration position);

private:
    struct Stream;
    std::unique_ptr<Stream> stream_;
};

}  // namespace rt
