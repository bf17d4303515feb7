/*
 * Starts sounds on the output and times their end on the scheduler. Erasing a channel ends the
 * `Lifetime` bound to its callback, which cancels the completion.
 */
#include "runtime/audio/Audio.h"

#include <algorithm>

namespace rt {

ChannelId Audio::play(const Sound& sound, Playback playback, Callback<> onComplete) {
    const ChannelId channel = ++lastChannel_;
    // A 10 s sound started at 2 s and played 3 times lasts 24 s.
    const Duration length = (sound.length() - playback.offset) * std::max(playback.loops, 1);
    const auto complete = [this, channel, onComplete = std::move(onComplete)] {
        channels_.erase(channel);
        onComplete();
    };
    scheduler_.schedule(Scheduler::Track::Real, length, channels_[channel].bind(complete));
    output_.start(channel, sound, playback);
    return channel;
}

void Audio::stop(ChannelId channel) {
    if (channels_.erase(channel)) output_.stop(channel);
}

void Audio::stopAll() {
    channels_.clear();
    output_.stopAll();
}

}  // namespace rt
