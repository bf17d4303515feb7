/*
 * Lets vorbisfile read compressed bytes in memory through file-like callbacks and hands out
 * decoded samples on demand. Once opening or seeking has failed, `playable` stays false and every
 * read is empty, which callers see as the end of the sound.
 */
#include "runtime/audio/Decoder.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>

namespace rt {

/// The compressed bytes, presented to the library as a file.
struct Decoder::Stream {
    std::string_view bytes;
    std::size_t position = 0;
    OggVorbis_File file{};
    bool playable = false;

    static std::size_t read(void* to, std::size_t size, std::size_t count, void* source) {
        auto& self = *static_cast<Stream*>(source);
        // Near the end this copies fewer bytes, and at the end none. `copy` throws if the position
        // lies beyond the bytes, so `seek` must keep it clamped.
        const auto copied = self.bytes.copy(static_cast<char*>(to), size * count, self.position);
        self.position += copied;
        return copied / size;
    }

    static int seek(void* source, ogg_int64_t offset, int whence) {
        auto& self = *static_cast<Stream*>(source);
        const ogg_int64_t size = std::ssize(self.bytes);
        const ogg_int64_t origin = whence == SEEK_SET   ? 0
                                   : whence == SEEK_END ? size
                                                        : tell(source);
        self.position = static_cast<std::size_t>(std::clamp<ogg_int64_t>(origin + offset, 0, size));
        return 0;
    }

    static long tell(void* source) {
        return static_cast<long>(static_cast<Stream*>(source)->position);
    }
};

Decoder::Decoder(const Sound& sound) : stream_(std::make_unique<Stream>()) {
    stream_->bytes = sound.bytes();
    // The null entry is the close function: there is no file to close.
    const ov_callbacks access{&Stream::read, &Stream::seek, nullptr, &Stream::tell};
    stream_->playable = ov_open_callbacks(stream_.get(), &stream_->file, nullptr, 0, access) == 0;
}

Decoder::~Decoder() {
    ov_clear(&stream_->file);
}

std::span<const float> Decoder::read(std::size_t most) {
    if (!stream_->playable) return {};
    float** channels = nullptr;
    const long count = ov_read_float(&stream_->file, &channels, static_cast<int>(most), nullptr);
    // Zero is the end and a negative count an error; both end the sound.
    if (count <= 0) return {};
    // Only the first channel is used, as the output is mono.
    return {channels[0], static_cast<std::size_t>(count)};
}

void Decoder::seek(Duration position) {
    // `ov_pcm_seek` counts samples, so half a second becomes half of `kSampleRate`.
    const auto sample = std::llround(toSeconds(position) * Sound::kSampleRate);
    stream_->playable = stream_->playable && ov_pcm_seek(&stream_->file, sample) == 0;
}

}  // namespace rt
