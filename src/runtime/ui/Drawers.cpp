/*
 * Slides the content by one number, `shown_`, the part of the current drawer's depth that is in
 * view. `arrange` derives the places and visibility of content, cover and drawers from it, from
 * `current_` and from the docked flags. A drag runs through `grab`, `eTouch` and `letGo` and, like
 * a toggle event, ends in `settle`, which eases to fully open or closed.
 */
#include "runtime/ui/Drawers.h"

#include <cmath>
#include <utility>

#include "runtime/Runtime.h"

namespace rt::ui {
namespace {

constexpr double kEdgeWidth = 24;
constexpr double kSlideSeconds = 0.25;

void put(Control& control, Rect area) {
    control.setPosition({area.x, area.y});
    control.setSize(area.width, area.height);
    control.clipRect = control.bounds();
}

}  // namespace

Drawers::Drawers(Theme& theme, std::unique_ptr<Control> content)
    : Control(theme),
      content_(add(std::move(content))),
      cover_(make<Control>(theme)),
      shown_(theme.runtime.scheduler, [this] { arrange(); }),
      finger_(*this, theme.runtime.scheduler, [this](Touch touch) { eTouch(touch); }) {
    const Size stage = theme.runtime.screen.stage.size;
    // Left to the body, since it leads to `arrange`, which reads `shown_` and both children.
    setSize(stage.width, stage.height);
}

void Drawers::setDrawer(Side side, std::unique_ptr<Control> drawer, std::string toggleEvent) {
    slot(side).drawer = &add(std::move(drawer));
    slot(side).toggleEvent = std::move(toggleEvent);
    arrange();
}

void Drawers::setDocked(Side side, bool docked) {
    slot(side).docked = docked;
    // A docked drawer no longer slides, so its open state and any drag under way are dropped.
    if (docked && current_ == &slot(side)) {
        open_ = false;
        grabbedAt_.reset();
        shown_.jumpTo(0);
    }
    arrange();
}

void Drawers::dispatchEvent(const std::string& event) {
    const auto found = std::ranges::find(slots_, event, &Slot::toggleEvent);
    if (found == slots_.end() || !found->slides()) return;
    // A different drawer starts from closed and opens; the same one toggles.
    const bool same = std::exchange(current_, &*found) == &*found;
    if (!same) shown_.jumpTo(0);
    settle(!same || !open_);
}

Rect Drawers::home() {
    // With a left drawer docked at a depth of 200, an area of 800 by 600 leaves {200, 0, 600,
    // 600}.
    const double left = slot(Side::Left).dockedDepth();
    const double top = slot(Side::Top).dockedDepth();
    return {left, top, width() - left - slot(Side::Right).dockedDepth(),
            height() - top - slot(Side::Bottom).dockedDepth()};
}

void Drawers::arrange() {
    const Rect rest = home();
    const Point shift = current_ ? current_->inward * std::round(shown_.value()) : Point{};
    const Rect area{rest.x + shift.x, rest.y + shift.y, rest.width, rest.height};
    put(content_, area);
    put(cover_, area);
    cover_.visible = shown_.value() > 0;
    clipRect = bounds();
    for (const Slot& slot : slots_) {
        // Docked drawers stay at the resting place, while the others travel with the content.
        if (slot.drawer) place(slot, slot.docked ? rest : area);
    }
}

void Drawers::place(const Slot& slot, const Rect& content) {
    Rect area = content;
    if (slot.inward.x != 0) {
        area.width = slot.depth();
        // Just outside the content: a left drawer 200 deep lies at -200 when closed and at 0 once
        // the content has moved by 200.
        area.x = slot.inward.x > 0 ? content.x - area.width : content.right();
    } else {
        area.height = slot.depth();
        area.y = slot.inward.y > 0 ? content.y - area.height : content.bottom();
    }
    put(*slot.drawer, area);
    slot.drawer->visible = slot.docked || (&slot == current_ && shown_.value() > 0);
}

Drawers::Slot* Drawers::slotAtEdge(Point point) {
    const Rect rest = home();
    for (Slot& slot : slots_) {
        // A point is near an edge when a step of 24 towards it leaves the resting area. For the
        // left drawer, x = 10 gives -14 and counts, while x = 30 gives 6 and does not.
        const Point behind = point - slot.inward * kEdgeWidth;
        if (slot.slides() && rest.contains(point) && !rest.contains(behind)) return &slot;
    }
    return nullptr;
}

void Drawers::eTouch(Touch touch) {
    if (touch.phase == TouchPhase::Began) return grab(touch.at);
    if (!grabbedAt_) return;
    if (finger_.dragged()) {
        const double pulled = *grabbedAt_ + current_->along(finger_.travel());
        shown_.jumpTo(std::clamp(pulled, 0.0, current_->depth()));
    }
    if (!finger_.down()) letGo(touch.phase == TouchPhase::Ended);
}

void Drawers::grab(Point at) {
    // A new drawer is chosen only when none is in view; otherwise the touch catches the one that
    // shows.
    if (!open_ && !cover_.visible) current_ = slotAtEdge(stageToLocal(at));
    const bool onContent = cover_.bounds().contains(cover_.stageToLocal(at));
    if (!current_ || !onContent) return;
    // Travel is added to this value, so a drawer caught half-way does not jump.
    grabbedAt_ = shown_.value();
    shown_.jumpTo(*grabbedAt_);
}

void Drawers::letGo(bool lifted) {
    // A touch that ends without being lifted restores the last settled state, and a tap closes.
    // After a drag a flick decides by its direction, a slower one by the half-way mark: 120 of 200
    // opens.
    if (!lifted) return settle(open_);
    if (!finger_.dragged()) return settle(false);
    const double velocity = current_->along(finger_.velocity());
    const bool flicked = std::abs(velocity) >= Finger::kFlickVelocity;
    settle(flicked ? velocity > 0 : shown_.value() > current_->depth() / 2);
}

void Drawers::settle(bool open) {
    // Further moves of the same touch are then ignored until the next `grab`.
    grabbedAt_.reset();
    open_ = open;
    shown_.easeTo(open ? current_->depth() : 0, kSlideSeconds);
}

}  // namespace rt::ui
