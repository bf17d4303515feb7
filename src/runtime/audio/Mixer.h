#pragma once

#include <cstdint>
#include <list>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "runtime/Host.h"
#include "runtime/audio/Decoder.h"

namespace rt {

/// A sample of the mixer's output; what lies beyond -1 to 1 is clamped.
std::int16_t toPcm(float sample);

/// Sums the running channels into one stream, mono at `Sound::kSampleRate`. `mix` may run on an
/// audio device's thread and does all the decoding, so the game's calls only leave a note.
class Mixer : public AudioOutput {
public:
    /// A stopped channel fades over this many samples, because a sudden cut clicks.
    static constexpr int kFadeSamples = 128;

    void start(ChannelId channel, const Sound& sound, Playback playback) override;
    void stop(ChannelId channel) override;
    void stopAll() override { stop(kEveryChannel); }

    /// Gives the next samples.
    void mix(std::span<std::int16_t> output);

private:
    static constexpr ChannelId kEveryChannel = ~ChannelId{};

    struct Order {
        ChannelId channel;
        std::optional<Sound> sound;  ///< None to stop.
        Playback playback;
    };

    class Voice {
    public:
        explicit Voice(const Order& order);
        void stop(ChannelId channel);
        /// False once the voice has ended.
        bool addTo(std::span<float> sum);

    private:
        std::span<const float> read(std::size_t most);

        ChannelId channel_;
        Playback playback_;  ///< `loops` counts down.
        Decoder decoder_;
        bool heard_ = false;
        bool stopped_ = false;
        int fade_ = kFadeSamples;
    };

    void carryOutOrders();

    std::mutex mutex_;
    std::vector<Order> orders_;  ///< All that the two threads share.
    std::list<Voice> voices_;
    std::vector<float> sum_;
};

}  // namespace rt
