/*
 * Turns presses into an on-off state and paints it as a sliding switch or a check box. The state
 * turns over before `changed` is emitted, so listeners already read the new value.
 */
#include "runtime/ui/Toggles.h"

#include <cmath>

#include "runtime/Runtime.h"

namespace rt::ui {
namespace {

constexpr double kSwitchWidth = 76;
constexpr double kThumbWidth = 32;
constexpr double kThumbSeconds = 0.15;
constexpr double kBoxSide = 28;

}  // namespace

Toggle::Toggle(Theme& theme, bool selected) : Pressable(theme), selected_(selected) {
    triggered.connect(life().bind([this] {
        selected_ = !selected_;
        changed.emit();
    }));
}

ToggleSwitch::ToggleSwitch(Theme& theme, bool on)
    : Toggle(theme, on),
      on_(theme.text("ON")),
      off_(theme.text("OFF")),
      thumb_(theme.runtime.scheduler) {
    setSize(kSwitchWidth, kControlHeight);
    // The first state is shown at once; only later changes slide.
    thumb_.jumpTo(on ? 1 : 0);
    changed.connect(life().bind([this] { thumb_.easeTo(selected() ? 1 : 0, kThumbSeconds); }));
}

void ToggleSwitch::paint(Painter& painter) const {
    // The thumb travels 76 - 32 = 44 units, and the caption is centred in the same 44 that the
    // thumb leaves free.
    const double room = width() - kThumbWidth;
    // Colours and caption follow the thumb, not `selected()`, so they turn over halfway through
    // the slide.
    const bool on = thumb_.value() > 0.5;
    painter.box(bounds(), on ? skins::kSelected : skins::kWell);
    painter.centered(on ? on_ : off_, {on ? 0 : kThumbWidth, 0, room, height()},
                     on ? colors::kTextOnAccent : colors::kFaint);
    painter.box({std::round(thumb_.value() * room), 0, kThumbWidth, height()},
                pressed() ? skins::kPressed : skins::kRaised);
}

// `label` has been moved from when the caption is made, so the caption reads `label_`, which must
// stay declared before `caption_`.
Check::Check(Theme& theme, bool selected, std::string label)
    : Toggle(theme, selected), label_(std::move(label)), caption_(theme.text(label_)) {
    setSize(kBoxSide + kPadding + caption_.width(), kControlHeight);
}

void Check::paint(Painter& painter) const {
    const Rect box{0, std::floor((height() - kBoxSide) / 2), kBoxSide, kBoxSide};
    painter.box(box, pressed() ? skins::kPressed : skins::kWell);
    if (selected()) painter.centered(theme_.mark(Mark::Tick), box, colors::kAccent);
    const double left = box.right() + kPadding;
    painter.leading(caption_, {left, 0, width() - left, height()}, colors::kText);
}

}  // namespace rt::ui
