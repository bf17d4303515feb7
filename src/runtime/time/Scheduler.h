#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "runtime/Graveyard.h"
#include "runtime/Lifetime.h"
#include "runtime/time/Duration.h"

namespace rt {

/// Runs calls when they fall due: by due time, then in the order they were made. While a call
/// runs the time is its due time, so a chain of calls does not depend on the frame rate.
class Scheduler {
public:
    enum class Track {
        Real,       ///< Timers and the ends of sounds; never stands still.
        Animation,  ///< Tweens, delayed calls and motion clips; stands still with the renderer.
    };

    explicit Scheduler(Graveyard& graveyard) : graveyard_(graveyard) {}

    Duration now(Track track) const { return queue(track).now; }
    void schedule(Track track, Duration delay, Callback<> call);
    void clear(Track track) { queue(track).calls.clear(); }
    void setRunning(Track track, bool running) { queue(track).running = running; }

    void advance(Duration elapsed);

    /// Nothing when no call is waiting on a running track.
    std::optional<Duration> untilNextCall();

private:
    struct Call {
        Duration due;
        std::uint64_t order;
        Callback<> callback;
    };

    struct Queue {
        Duration now{};
        bool running = true;
        std::vector<Call> calls;  ///< A heap with the earliest call in front.

        Duration wait() const { return calls.front().due - now; }
        Callback<> pop();
    };

    static bool later(const Call& a, const Call& b);
    Queue& queue(Track track) { return queues_[static_cast<std::size_t>(track)]; }
    const Queue& queue(Track track) const { return queues_[static_cast<std::size_t>(track)]; }
    Queue* earliest();
    void pass(Duration time);

    Graveyard& graveyard_;
    std::array<Queue, 2> queues_;
    std::uint64_t callsMade_ = 0;
};

}  // namespace rt
