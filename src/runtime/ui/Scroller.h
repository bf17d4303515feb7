#pragma once

#include "runtime/ui/Control.h"
#include "runtime/ui/Finger.h"
#include "runtime/ui/Glide.h"

namespace rt::ui {

/// Content that follows the finger along one axis, gives way elastically beyond its ends and
/// glides on when flicked. It can be pulled even when all of it is in view.
class Scroller : public Control {
public:
    enum class Axis { Horizontal, Vertical };

    bool clipContent = true;
    Signal<> scrolled;

    /// How much of the content lies before the view.
    double offset() const { return offset_.value(); }
    /// Neither held nor gliding.
    bool atRest() const { return !finger_.down() && !offset_.moving(); }

protected:
    Scroller(Theme& theme, Axis axis);

    void setContentLength(double length);
    void scrollTo(double offset);
    /// Where the content heads when it is let go at `velocity`, which may be past an end.
    virtual double destination(double velocity) const;

    void resized() override;

    Container& content_;
    double glideSeconds_ = 0.6;

private:
    double along(Point point) const { return axis_ == Axis::Horizontal ? point.x : point.y; }
    double withinEnds(double offset) const;
    void eTouch(Touch touch);
    void moveContent();

    Axis axis_;
    double contentLength_ = 0;
    double grabbedAt_ = 0;  ///< The offset when the finger came down, without the elastic's give.
    Glide offset_;
    Finger finger_;
};

}  // namespace rt::ui
