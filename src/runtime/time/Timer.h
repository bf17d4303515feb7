#pragma once

#include <functional>

#include "runtime/time/Scheduler.h"

namespace rt {

/// An interval timer. It goes on while the animation clock stands still or is purged, and dies
/// with the object that has it as a member.
class Timer {
public:
    explicit Timer(Scheduler& scheduler) : scheduler_(scheduler) {}

    /// Ticks until stopped. An interval of 0 ticks once a frame. Replaces an earlier start.
    void repeat(int milliseconds, std::function<void()> tick);

    /// Ticks once. Replaces an earlier start.
    void once(int milliseconds, std::function<void()> tick);

    void stop() { running_.end(); }

private:
    void scheduleTick(Duration interval);

    Scheduler& scheduler_;
    Callback<> tick_;
    Lifetime running_;
};

}  // namespace rt
