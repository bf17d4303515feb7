#include "runtime/ui/PageIndicator.h"

namespace rt::ui {
namespace {

constexpr double kSide = 3 * kDot;

}  // namespace

void PageIndicator::setPages(int count, int index) {
    count_ = count;
    index_ = index;
    setSize(count * (kSide + gap_) - gap_, kSide);
}

void PageIndicator::paint(Painter& painter) const {
    for (int page = 0; page < count_; ++page) {
        const Rect dot{page * (kSide + gap_), 0, kSide, kSide};
        // The rim lies outside the bounds; it keeps the dots readable on any ground.
        painter.fill(inset(dot, -1), colors::kNight);
        painter.fill(dot, page == index_ ? colors::kAccent : colors::kFaint);
    }
}

}  // namespace rt::ui
