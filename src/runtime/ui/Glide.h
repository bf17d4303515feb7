#pragma once

#include <functional>

#include "runtime/time/Timer.h"

namespace rt::ui {

/// A number that can ease to a new value. It runs on a timer, so it arrives even when the
/// animation clock is purged or stands still.
class Glide {
public:
    /// `changed` is called with every new value, the last time when `moving` is false again.
    Glide(
        Scheduler& scheduler, std::function<void()> changed = [] {})
        : scheduler_(scheduler), timer_(scheduler), changed_(std::move(changed)) {}

    double value() const { return value_; }
    bool moving() const { return moving_; }

    void jumpTo(double value);
    /// Starts fast and slows down.
    void easeTo(double target, double seconds);

private:
    Duration now() const { return scheduler_.now(Scheduler::Track::Real); }

    Scheduler& scheduler_;
    Timer timer_;
    std::function<void()> changed_;
    double value_ = 0;
    bool moving_ = false;
};

}  // namespace rt::ui
