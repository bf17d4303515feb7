/*
 * Keeps the tweens in a list and books the end of each as a delayed call, while `updateTweens`
 * supplies the steps between. The booked call holds an iterator, which a list keeps valid while
 * other tweens come and go.
 */
#include "runtime/time/AnimationClock.h"

#include "runtime/display/DisplayObject.h"

namespace rt {

void AnimationClock::delayCall(double seconds, Callback<> call) {
    scheduler_.schedule(Scheduler::Track::Animation, fromSeconds(seconds), std::move(call));
}

void AnimationClock::animate(double seconds, Callback<double> step, Callback<> onComplete) {
    const auto tween = tweens_.emplace(tweens_.end());
    tween->start = now();
    tween->length = fromSeconds(seconds);
    tween->step = std::move(step);
    tween->onComplete = std::move(onComplete);
    // Bound to the tween's own life, so that erasing the tween also voids this call.
    delayCall(seconds, tween->life.bind([this, tween] { complete(tween); }));
}

void AnimationClock::tween(DisplayObject& target, double seconds, Point to, Callback<> onComplete) {
    const auto step = [&target, from = target.position(), to](double progress) {
        target.setPosition(progress < 1 ? from + (to - from) * progress : to);
    };
    animate(seconds, target.tweens().bind(step), std::move(onComplete));
}

void AnimationClock::purge() {
    scheduler_.clear(Scheduler::Track::Animation);
    tweens_.clear();
}

void AnimationClock::updateTweens() {
    tweens_.remove_if([](const Tween& tween) { return !tween.step.alive(); });
    for (const Tween& tween : tweens_) {
        // Avoids a division by zero; `complete` gives such a tween its one step.
        if (tween.length <= Duration{}) continue;
        tween.step(toSeconds(now() - tween.start) / toSeconds(tween.length));
    }
}

void AnimationClock::complete(std::list<Tween>::iterator tween) {
    // Moved out and erased first, so that the callbacks may start or purge tweens.
    const auto step = std::move(tween->step);
    const auto onComplete = std::move(tween->onComplete);
    tweens_.erase(tween);
    if (!step.alive()) return;
    step(1);
    onComplete();
}

}  // namespace rt
