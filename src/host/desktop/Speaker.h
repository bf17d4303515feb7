#pragma once

#include <SDL.h>

#include "runtime/audio/Mixer.h"

namespace host {

/// The audio device. Where there is none it says so once, and stays silent.
class Speaker : public rt::AudioOutput {
public:
    Speaker();
    ~Speaker() override;

    void start(rt::ChannelId channel, const rt::Sound& sound, rt::Playback playback) override;
    void stop(rt::ChannelId channel) override;
    void stopAll() override;

private:
    bool running() const { return SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_PLAYING; }

    rt::Mixer mixer_;
    SDL_AudioDeviceID device_;
};

}  // namespace host
