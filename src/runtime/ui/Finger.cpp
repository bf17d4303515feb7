/*
 * Keeps a timed trail of the present finger, from which travel, hold time and speed are read. A
 * Began on the target resets the record and connects to the stage's touches, so the finger is
 * still followed once it has left the object. Each step updates the record before it calls the
 * handler, which may therefore read it.
 */
#include "runtime/ui/Finger.h"

#include <cmath>

#include "runtime/display/Stage.h"

namespace rt::ui {
namespace {

constexpr Duration kVelocityWindow = std::chrono::milliseconds(100);

}  // namespace

Finger::Finger(DisplayObject& target, const Scheduler& scheduler,
               std::function<void(Touch)> handler)
    : target_(target), scheduler_(scheduler), handler_(std::move(handler)) {
    target.touched.connect(life_.bind([this](Touch touch) {
        if (touch.phase == TouchPhase::Began && target_.stage()) begin(touch);
    }));
}

void Finger::begin(Touch touch) {
    began_ = scheduler_.now(Scheduler::Track::Real);
    start_ = touch.at;
    trail_ = {{began_, start_}};
    down_ = true;
    dragged_ = false;
    // Drops the stage connection of an earlier touch, so two followers never run at once.
    touch_.end();
    target_.stage()->touched.connect(touch_.bind([this](Touch next) {
        if (next.phase != TouchPhase::Began) follow(next);
    }));
    handler_(touch);
}

void Finger::follow(Touch touch) {
    const Duration now = scheduler_.now(Scheduler::Track::Real);
    // This sample has age 0, so the trimming below never empties the trail, which `travel` and
    // `velocity` need.
    trail_.push_back({now, touch.at});
    while (now - trail_.front().time > kVelocityWindow) trail_.pop_front();
    dragged_ = dragged_ || std::abs(travel().x) > kSlop || std::abs(travel().y) > kSlop;

    if (!target_.stage()) touch.phase = TouchPhase::Cancelled;
    if (touch.phase != TouchPhase::Moved) {
        down_ = false;
        touch_.end();
    }
    handler_(touch);
}

Point Finger::velocity() const {
    // The lower bound keeps a lone sample from dividing by zero.
    const Duration span = std::max(trail_.back().time - trail_.front().time, kFrameTime);
    return (trail_.back().at - trail_.front().at) * (1 / toSeconds(span));
}

}  // namespace rt::ui
