/*
 * Passes orders from the game's thread to the mixing thread. `start` and `stop` queue them under
 * the mutex; `mix` carries them out in order, sums the voices as floats, drops those that have
 * ended and clamps the total.
 */
#include "runtime/audio/Mixer.h"

#include <algorithm>

namespace rt {

std::int16_t toPcm(float sample) {
    return static_cast<std::int16_t>(std::clamp(sample, -1.0F, 1.0F) * INT16_MAX);
}

void Mixer::start(ChannelId channel, const Sound& sound, Playback playback) {
    const std::scoped_lock lock(mutex_);
    orders_.push_back({channel, sound, playback});
}

void Mixer::stop(ChannelId channel) {
    const std::scoped_lock lock(mutex_);
    orders_.push_back({channel, std::nullopt, {}});
}

void Mixer::mix(std::span<std::int16_t> output) {
    carryOutOrders();
    sum_.assign(output.size(), 0);
    voices_.remove_if([this](Voice& voice) { return !voice.addTo(sum_); });
    std::ranges::transform(sum_, output.begin(), toPcm);
}

void Mixer::carryOutOrders() {
    std::vector<Order> orders;
    {
        // The lock covers only the swap, so the game never waits for decoding.
        const std::scoped_lock lock(mutex_);
        orders.swap(orders_);
    }
    for (const Order& order : orders) {
        if (order.sound) {
            voices_.emplace_back(order);
        } else {
            for (Voice& voice : voices_) voice.stop(order.channel);
        }
    }
}

Mixer::Voice::Voice(const Order& order)
    : channel_(order.channel), playback_(order.playback), decoder_(*order.sound) {
    if (playback_.offset > Duration{}) decoder_.seek(playback_.offset);
}

void Mixer::Voice::stop(ChannelId channel) {
    if (channel != channel_ && channel != kEveryChannel) return;
    stopped_ = true;
    // A voice not yet heard cannot click, so it ends without a fade.
    if (!heard_) fade_ = 0;
}

bool Mixer::Voice::addTo(std::span<float> sum) {
    heard_ = true;
    // Dividing here lets `fade_` scale directly: 128 gives the full gain, 64 half of it.
    const auto gain = static_cast<float>(playback_.gain) / kFadeSamples;
    for (std::size_t at = 0; at < sum.size();) {
        const std::span<const float> samples = read(sum.size() - at);
        if (samples.empty()) return false;
        for (const float sample : samples) {
            if (stopped_ && --fade_ <= 0) return false;
            sum[at++] += sample * gain * static_cast<float>(fade_);
        }
    }
    return true;
}

std::span<const float> Mixer::Voice::read(std::size_t most) {
    const std::span<const float> samples = decoder_.read(most);
    // With two loops, the first end leaves one and starts again from the offset; the second leaves
    // none and returns empty.
    if (!samples.empty() || --playback_.loops <= 0) return samples;
    decoder_.seek(playback_.offset);
    return decoder_.read(most);
}

}  // namespace rt
