/*
 * Moves its content by an offset that a finger drags and a glide carries on after release. Each
 * change of `offset_` runs `moveContent`, which places the content and emits `scrolled`. While
 * dragged the offset may pass an end; the glide's goal is kept within the ends, so it also brings
 * the content back.
 */
#include "runtime/ui/Scroller.h"

#include <cmath>
#include <utility>

#include "runtime/Runtime.h"

namespace rt::ui {
namespace {

/// How much of a pull beyond an end the content follows.
constexpr double kElasticity = 1.0 / 3;

}  // namespace

Scroller::Scroller(Theme& theme, Axis axis)
    : Control(theme),
      content_(make<Container>()),
      axis_(axis),
      offset_(theme.runtime.scheduler, [this] { moveContent(); }),
      finger_(*this, theme.runtime.scheduler, [this](Touch touch) { eTouch(touch); }) {}

void Scroller::setContentLength(double length) {
    if (std::exchange(contentLength_, length) != length) scrollTo(destination(0));
}

void Scroller::scrollTo(double offset) {
    offset_.jumpTo(withinEnds(offset));
}

void Scroller::resized() {
    scrollTo(destination(0));
}

double Scroller::destination(double velocity) const {
    // A glide starts at three times its mean speed; this makes that the speed of the finger.
    return offset() + velocity * glideSeconds_ / 3;
}

double Scroller::withinEnds(double offset) const {
    return std::clamp(offset, 0.0, std::max(0.0, contentLength_ - along({width(), height()})));
}

void Scroller::eTouch(Touch touch) {
    if (touch.phase == TouchPhase::Began) {
        const double end = withinEnds(offset());
        // Undoes the elasticity, so that a grab causes no jump: content held at -10 counts as
        // pulled to -30, and a third of that is -10 again.
        grabbedAt_ = end + (offset() - end) / kElasticity;
        // Jumping to the present offset stops a glide under the finger.
        offset_.jumpTo(offset());
    } else if (finger_.dragged()) {
        const double pulled = grabbedAt_ - along(finger_.travel());
        const double end = withinEnds(pulled);
        offset_.jumpTo(end + (pulled - end) * kElasticity);
    }
    if (finger_.down()) return;
    const bool thrown = touch.phase == TouchPhase::Ended && finger_.dragged();
    // Negative because the offset grows as the finger moves left or up.
    const double velocity = thrown ? -along(finger_.velocity()) : 0;
    offset_.easeTo(withinEnds(destination(velocity)), glideSeconds_);
}

void Scroller::moveContent() {
    (axis_ == Axis::Horizontal ? content_.x : content_.y) = -std::round(offset());
    // Renewed here because `resized` ends in this method too, even when the offset stays the same.
    clipRect = clipContent ? std::optional(bounds()) : std::nullopt;
    scrolled.emit();
}

}  // namespace rt::ui
