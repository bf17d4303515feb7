/*
 * Builds an interval timer from single scheduler calls, each tick booking the next. Both kinds of
 * start end `running_` first, which voids what was bound to it.
 */
#include "runtime/time/Timer.h"

namespace rt {
namespace {

Duration period(int milliseconds) {
    return milliseconds > 0 ? Duration(std::chrono::milliseconds(milliseconds)) : kFrameTime;
}

}  // namespace

void Timer::repeat(int milliseconds, std::function<void()> tick) {
    stop();
    tick_ = running_.bind(std::move(tick));
    scheduleTick(period(milliseconds));
}

void Timer::once(int milliseconds, std::function<void()> tick) {
    stop();
    scheduler_.schedule(Scheduler::Track::Real, period(milliseconds),
                        running_.bind(std::move(tick)));
}

void Timer::scheduleTick(Duration interval) {
    scheduler_.schedule(Scheduler::Track::Real, interval, running_.bind([this, interval] {
        // Booked before the tick runs, so that a tick may call `stop`.
        scheduleTick(interval);
        tick_();
    }));
}

}  // namespace rt
