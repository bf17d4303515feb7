#pragma once

#include <deque>
#include <functional>

#include "runtime/display/DisplayObject.h"
#include "runtime/time/Scheduler.h"

namespace rt::ui {

/// Follows each touch that begins on an object to its end. The handler always hears of that end:
/// when the object has left the stage meanwhile, as a cancellation.
class Finger {
public:
    Finger(DisplayObject& target, const Scheduler& scheduler, std::function<void(Touch)> handler);

    bool down() const { return down_; }

    // All of these tell of the present touch, or else of the last one, in stage units.

    Point start() const { return start_; }
    Point travel() const { return trail_.back().at - start_; }
    /// Whether the finger has at any time been more than `kSlop` from its start in x or in y.
    bool dragged() const { return dragged_; }
    static constexpr double kSlop = 3;
    Duration held() const { return trail_.back().time - began_; }
    /// In units a second, over the last moments.
    Point velocity() const;
    /// From this speed on a release is a flick, however short the drag was.
    static constexpr double kFlickVelocity = 250;

private:
    struct Sample {
        Duration time;
        Point at;
    };

    void begin(Touch touch);
    void follow(Touch touch);

    DisplayObject& target_;
    const Scheduler& scheduler_;
    std::function<void(Touch)> handler_;
    std::deque<Sample> trail_{Sample{}};
    Duration began_{};
    Point start_;
    bool down_ = false;
    bool dragged_ = false;
    Lifetime life_;
    Lifetime touch_;
};

}  // namespace rt::ui
