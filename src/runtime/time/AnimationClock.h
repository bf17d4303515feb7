#pragma once

#include <functional>
#include <list>

#include "runtime/Geometry.h"
#include "runtime/time/Scheduler.h"

namespace rt {

class DisplayObject;

/// Tweens and delayed calls. Times are in seconds.
class AnimationClock {
public:
    explicit AnimationClock(Scheduler& scheduler) : scheduler_(scheduler) {}

    Duration now() const { return scheduler_.now(Scheduler::Track::Animation); }

    void delayCall(double seconds, Callback<> call);

    /// Calls `step` with the progress, from 0 to 1, once a frame and at the end, then
    /// `onComplete`. The tween ends with the owner of `step`, without completing. `step` only
    /// sets properties.
    void animate(double seconds, Callback<double> step, Callback<> onComplete = {});

    /// Moves `target` at an even pace, until it is destroyed or its `removeTweens` is called.
    void tween(DisplayObject& target, double seconds, Point to, Callback<> onComplete = {});

    /// Drops every tween and delayed call and halts every motion clip.
    void purge();

    /// Brings the running tweens up to the present; the runtime does so after time has passed.
    void updateTweens();

    bool tweening() const { return !tweens_.empty(); }

private:
    struct Tween {
        Duration start;
        Duration length;
        Callback<double> step;
        Callback<> onComplete;
        Lifetime life;
    };

    void complete(std::list<Tween>::iterator tween);

    Scheduler& scheduler_;
    std::list<Tween> tweens_;
};

}  // namespace rt
