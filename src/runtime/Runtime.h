#pragma once

#include <concepts>
#include <cstdint>
#include <memory>

#include "runtime/Host.h"
#include "runtime/Random.h"
#include "runtime/audio/Audio.h"
#include "runtime/display/Screen.h"
#include "runtime/time/AnimationClock.h"

namespace rt {

/// All that an app gets from the phone. A host makes one, makes the app on it, and destroys the
/// app first.
class Runtime {
    Graveyard graveyard_;

public:
    Runtime(Host& platform, std::uint32_t seed);

    // For the app.

    Host& host;
    Random random;
    Scheduler scheduler{graveyard_};
    AnimationClock clock{scheduler};
    Audio audio;
    Screen screen;
    Signal<> deactivated;
    Signal<> activated;

    /// The millisecond clock: the time since the start.
    std::int64_t milliseconds() const;

    /// While the renderer is stopped no frame is drawn, no touch is delivered and the animation
    /// clock stands still. Timers and sounds go on.
    void startRenderer();
    void stopRenderer();

    /// Opens only http and https addresses. A failure, or an address of another kind, is one log
    /// line.
    void openUrl(const std::string& url);

    /// Takes the object off the display now and frees it when the current event is over, so it is
    /// safe to discard what is calling. A borrowed display object is only taken off.
    void discard(DisplayObject& object);
    void discardChildren(Container& container);
    template <class T>
    void discard(std::unique_ptr<T> object) {
        if (!object) return;
        if constexpr (std::derived_from<T, DisplayObject>) object->removeFromParent();
        graveyard_.bury(std::move(object));
    }

    // For the host.

    /// Lets time pass. A stall is cut to `kLongestStep`, not replayed.
    void advance(Duration elapsed);
    static constexpr Duration kLongestStep = std::chrono::milliseconds(250);

    /// How long the host may sleep before calling `advance` when no input comes: zero while
    /// something moves, and never longer than can be made up for in one step.
    Duration idleTime();

    /// One finger, in screen pixels.
    void touch(TouchPhase phase, Point at);
    void setActive(bool active);
    bool active() const { return active_; }

    /// The picture of this moment; null when it is the same as the last one given, or while the
    /// renderer is stopped.
    const Frame* nextFrame() { return rendering_ ? screen.compose() : nullptr; }

    /// Frees what has been discarded. Needed only after calling into the app directly.
    void endEvent() { graveyard_.clear(); }

private:
    bool active_ = true;
    bool rendering_ = true;
};

}  // namespace rt
