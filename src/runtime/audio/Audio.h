#pragma once

#include <map>

#include "runtime/Host.h"
#include "runtime/time/Scheduler.h"

namespace rt {

/// The sound channels. A channel completes when its sound's length has passed on the runtime's
/// clock, whether or not anything can be heard.
class Audio {
public:
    Audio(Scheduler& scheduler, AudioOutput& output) : scheduler_(scheduler), output_(output) {}

    ChannelId play(const Sound& sound, Playback playback = {}, Callback<> onComplete = {});

    /// A stopped channel never completes. Stopping one that has ended does nothing.
    void stop(ChannelId channel);
    void stopAll();

    bool playing(ChannelId channel) const { return channels_.contains(channel); }

private:
    Scheduler& scheduler_;
    AudioOutput& output_;
    std::map<ChannelId, Lifetime> channels_;
    ChannelId lastChannel_ = kNoChannel;
};

}  // namespace rt
