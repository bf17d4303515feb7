/*
 * Plays the mixer's sound through SDL's default audio device. Orders from the game go into the
 * mixer, and SDL's callback pulls the samples out on its own thread. If no device opens, the id
 * stays 0 and the orders are dropped.
 */
#include "host/desktop/Speaker.h"

#include <fcntl.h>
#include <unistd.h>

#include "host/desktop/log.h"

namespace host {
namespace {

/// About 12 ms.
constexpr Uint16 kBufferSamples = 512;

/// The sound libraries print a screenful while they search for a device in vain.
class QuietStderr {
public:
    QuietStderr() {
        const int sink = open("/dev/null", O_WRONLY);
        dup2(sink, STDERR_FILENO);
        close(sink);
    }
    QuietStderr(const QuietStderr&) = delete;
    ~QuietStderr() {
        // Puts the saved stderr back, so the silence ends with the scope, on an early return too.
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    // Member initializers run before the constructor's body, so this copies the real stderr before
    // it is redirected.
    int saved_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

SDL_AudioDeviceID openDevice(rt::Mixer& mixer) {
    const QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
    SDL_AudioSpec format{};
    format.freq = rt::Sound::kSampleRate;
    format.format = AUDIO_S16SYS;
    format.channels = 1;
    format.samples = kBufferSamples;
    // The device keeps this address, so the mixer must stay where it is and outlive the device.
    format.userdata = &mixer;
    // SDL counts bytes, the mixer samples: 512 mono samples arrive as 1024 bytes, and 1024 / 2 is
    // 512.
    format.callback = [](void* source, Uint8* bytes, int count) {
        static_cast<rt::Mixer*>(source)->mix(
            {reinterpret_cast<std::int16_t*>(bytes), count / sizeof(std::int16_t)});
    };
    // With no place given for the obtained format, SDL converts to the one asked for. Failure
    // gives 0, as above.
    return SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
}

}  // namespace

Speaker::Speaker() : device_(openDevice(mixer_)) {
    if (device_ == 0) {
        logLine(std::string("no audio device, playing silently: ") + SDL_GetError());
    } else {
        // SDL opens a device paused, and the callback brings sound only from here on.
        SDL_PauseAudioDevice(device_, 0);
    }
}

Speaker::~Speaker() {
    // The device closes before the members are destroyed, so no callback can reach a dead mixer.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
}

// A mixer that no device empties would pile up its orders.

void Speaker::start(rt::ChannelId channel, const rt::Sound& sound, rt::Playback playback) {
    if (running()) mixer_.start(channel, sound, playback);
}

void Speaker::stop(rt::ChannelId channel) {
    if (running()) mixer_.stop(channel);
}

void Speaker::stopAll() {
    if (running()) mixer_.stopAll();
}

}  // namespace host
