#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Geometry.h"
#include "runtime/Lifetime.h"
#include "runtime/audio/Sound.h"
#include "runtime/services/GameServices.h"

namespace rt {

class Runtime;

using ChannelId = std::uint64_t;
inline constexpr ChannelId kNoChannel = 0;

/// The loudspeaker. It reports nothing back, so one that does nothing is a valid one.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// Returns at once. The channel ends by itself after its last pass. Ids are never reused.
    virtual void start(ChannelId channel, const Sound& sound, Playback playback) = 0;
    /// The channel may have ended already.
    virtual void stop(ChannelId channel) = 0;
    virtual void stopAll() = 0;
};

/// What a platform gives the runtime. Every call comes from the one thread and returns promptly.
/// In the other direction the platform feeds `Runtime` time, touches and activation, and shows
/// its frames.
class Host {
public:
    virtual ~Host() = default;

    /// The whole screen in its own pixels; it does not change.
    virtual Size screenSize() const = 0;
    /// Such as "Linux", "Windows 10" or "iPhone OS 9".
    virtual std::string osName() const = 0;
    /// Where the app keeps what outlasts a run. It may be missing or read-only; empty when there
    /// is none, and then nothing is kept.
    virtual std::filesystem::path dataFolder() const = 0;
    virtual AudioOutput& audioOutput() = 0;

    /// Shows the address, always an http or https one, in the system browser; false when that
    /// cannot be done.
    virtual bool openUrl(const std::string& url) = 0;

    /// Null where game services are not supported. A platform that has none of its own gets
    /// `LocalGameServices`.
    virtual std::unique_ptr<GameServices> openGameServices(Runtime& runtime,
                                                           std::vector<Achievement> achievements);

    /// One line, without its line break, about something that went wrong.
    virtual void log(std::string_view line) = 0;
    /// Text for developers only.
    virtual void trace(std::string_view text) = 0;
};

}  // namespace rt
