/*
 * Gives a container a size of its own, which its background follows and which bounds its touches.
 */
#include "runtime/ui/Control.h"

namespace rt::ui {

void Control::setSize(double width, double height) {
    // An unchanged size stops here, so layouts may set it again without another `resized`.
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    if (background_) background_->setSize(width, height);
    // Comes last, so that overrides see the new size.
    resized();
}

void Control::setBackground(std::unique_ptr<Quad> background) {
    background_ = std::move(background);
    background_->setSize(width_, height_);
}

void Control::draw(DrawList& list, const DrawState& state) const {
    if (background_) {
        background_->render(list, state);
    } else {
        Painter painter(list, state);
        paint(painter);
    }
    Container::draw(list, state);
}

DisplayObject* Control::hitTestLocal(Point point) {
    // Children come first; the control takes what they leave.
    if (DisplayObject* child = Container::hitTestLocal(point)) return child;
    return bounds().contains(point) ? this : nullptr;
}

}  // namespace rt::ui
