/*
 * Holds a number that two buttons change by a signed step. Each tap rounds the sum and passes it
 * to `setValue`, which limits it, renders its digits and reports a real change.
 */
#include "runtime/ui/NumericStepper.h"

#include <cmath>
#include <iomanip>
#include <sstream>
#include <utility>

#include "runtime/ui/Button.h"

namespace rt::ui {
namespace {

constexpr double kButtonWidth = 28;

/// Steps such as 0.1 must not leave crumbs: three of them up and down again make 0.
double withoutCrumbs(double value) {
    // Rounds to nine decimals: 0.30000000000000004 becomes 0.3. A step under half of the last
    // decimal would be lost.
    constexpr double kPrecision = 1e9;
    return std::round(value * kPrecision) / kPrecision + 0.0;  // The sum turns -0 into 0.
}

std::string written(double value) {
    std::ostringstream text;
    text << std::setprecision(12) << value;
    return text.str();
}

}  // namespace

NumericStepper::NumericStepper(Theme& theme, Range range, double value)
    : LayoutGroup(theme), range_(range) {
    addButton(Mark::Minus, {.top = 0, .bottom = 0, .left = 0}, -range.step);
    addButton(Mark::Plus, {.top = 0, .right = 0, .bottom = 0}, range.step);
    setSize(4 * kButtonWidth, kControlHeight);
    setValue(value);
}

void NumericStepper::addButton(Mark mark, Anchors place, double step) {
    auto& button = make<Button>(theme_, "", mark);
    button.anchors = std::move(place);
    button.setSize(kButtonWidth, kControlHeight);
    // The limit applies after the step: in a range of 0 to 10 with step 3, 9 goes up to 10 and
    // then down to 7.
    button.triggered.connect(life().bind([this, step] { setValue(withoutCrumbs(value_ + step)); }));
}

void NumericStepper::setValue(double value) {
    value = std::max(range_.minimum, std::min(value, range_.maximum));
    digits_ = theme_.text(written(value));
    // The new value is stored before the signal, so listeners read it; setting the same value
    // stays silent.
    if (std::exchange(value_, value) != value) changed.emit();
}

void NumericStepper::paint(Painter& painter) const {
    const Rect well{kButtonWidth, 0, width() - 2 * kButtonWidth, height()};
    painter.box({well.x - 2 * kDot, kDot, well.width + 4 * kDot, height() - 2 * kDot},
                skins::kWell);
    painter.centered(digits_, well, colors::kText);
}

}  // namespace rt::ui
