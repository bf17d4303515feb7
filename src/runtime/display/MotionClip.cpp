/*
 * Plays frames by scheduling one delayed call at a time: `playFrom` shows a frame and schedules
 * its end, where `endFrame` goes on to the next or finishes. The pending call is bound to `run_`,
 * which is ended before another is scheduled.
 */
#include "runtime/display/MotionClip.h"

#include "runtime/Runtime.h"

namespace rt {

MotionClip::MotionClip(Runtime& runtime, std::vector<Frame> frames, double fps)
    : Image(frames.at(0).texture), runtime_(runtime), frames_(std::move(frames)), fps_(fps) {}

void MotionClip::playFrom(std::size_t frame) {
    stopAt(frame);
    if (const Sound* sound = frames_[current_].sound) runtime_.audio.play(*sound);
    showFor(1 / fps_);
}

void MotionClip::stopAt(std::size_t frame) {
    stop();
    current_ = std::min(frame, frames_.size() - 1);
    setTexture(frames_[current_].texture);
}

void MotionClip::stop() {
    run_.end();
    frameEnd_.reset();
}

void MotionClip::setFps(double fps) {
    // Old speed over new: going from 10 to 20 gives 0.5, so 0.06 seconds left become 0.03.
    const double slowdown = std::exchange(fps_, fps) / fps;
    if (!frameEnd_) return;
    run_.end();
    showFor(toSeconds(*frameEnd_ - runtime_.clock.now()) * slowdown);
}

void MotionClip::showFor(double seconds) {
    frameEnd_ = runtime_.clock.now() + fromSeconds(seconds);
    runtime_.clock.delayCall(seconds, run_.bind([this] { endFrame(); }));
}

void MotionClip::endFrame() {
    if (loop || current_ + 1 < frames_.size()) return playFrom((current_ + 1) % frames_.size());
    // Stopping comes first, so that a handler of `completed` can start the clip again without
    // being undone.
    stop();
    completed.emit();
}

}  // namespace rt
