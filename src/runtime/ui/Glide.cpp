#include "runtime/ui/Glide.h"

namespace rt::ui {
namespace {

/// Well under a frame: ticks at the frame rate would beat against the display and stutter.
constexpr int kTickMilliseconds = 4;

}  // namespace

void Glide::jumpTo(double value) {
    timer_.stop();
    moving_ = false;
    value_ = value;
    changed_();
}

void Glide::easeTo(double target, double seconds) {
    if (target == value_) return jumpTo(target);
    moving_ = true;
    timer_.repeat(kTickMilliseconds, [this, from = value_, target, seconds, start = now()] {
        const double left = 1 - toSeconds(now() - start) / seconds;
        if (left <= 0) return jumpTo(target);
        value_ = target + (from - target) * left * left * left;
        changed_();
    });
}

}  // namespace rt::ui
