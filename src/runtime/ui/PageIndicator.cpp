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
    // A plate, which reaches beyond the bounds, keeps the dots readable on any ground.
    painter.fill({-1.0 * gap_, -kDot, width() + 2 * gap_, height() + 2 * kDot}, colors::kNight);
    for (int page = 0; page < count_; ++page) {
        const Rect dot{page * (kSide + gap_), 0, kSide, kSide};
        painter.fill(dot, page == index_ ? colors::kAccent : colors::kFaint);
    }
}

}  // namespace rt::ui
