#pragma once

#include "runtime/display/Container.h"
#include "runtime/display/Quad.h"
#include "runtime/ui/Anchors.h"
#include "runtime/ui/Painter.h"
#include "runtime/ui/Theme.h"

namespace rt::ui {

/// A container with a size of its own, which paints its look beneath its children and takes the
/// touches inside its bounds.
class Control : public Container {
public:
    explicit Control(Theme& theme) : theme_(theme) {}

    Anchors anchors;

    double width() const { return width_; }
    double height() const { return height_; }
    void setSize(double width, double height);
    Rect bounds() const final { return {0, 0, width_, height_}; }

    /// Stretches the quad over the control, in place of the look that the theme gives it.
    void setBackground(std::unique_ptr<Quad> background);

protected:
    virtual void paint(Painter&) const {}
    virtual void resized() {}

    void draw(DrawList& list, const DrawState& state) const override;
    DisplayObject* hitTestLocal(Point point) override;

    Theme& theme_;

private:
    double width_ = 0;
    double height_ = 0;
    std::unique_ptr<Quad> background_;
};

}  // namespace rt::ui
