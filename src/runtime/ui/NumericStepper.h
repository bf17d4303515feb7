#pragma once

#include "runtime/ui/LayoutGroup.h"

namespace rt::ui {

/// A number between a minus and a plus button.
class NumericStepper : public LayoutGroup {
public:
    struct Range {
        double minimum;
        double maximum;
        double step;
    };

    NumericStepper(Theme& theme, Range range, double value);

    Signal<> changed;

    double value() const { return value_; }
    /// Kept within the range.
    void setValue(double value);

protected:
    void paint(Painter& painter) const override;

private:
    void addButton(Mark mark, Anchors place, double step);

    Range range_;
    double value_ = 0;
    Texture digits_;
};

}  // namespace rt::ui
