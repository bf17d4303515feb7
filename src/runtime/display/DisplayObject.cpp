/*
 * Links an object to its parent and carries points and drawing between their coordinates.
 * Rendering multiplies the matrix from `transform` onto the parent's, while hit testing applies
 * its inverse. The stage and stage coordinates are found by climbing the parents.
 */
#include "runtime/display/DisplayObject.h"

#include <cmath>

#include "runtime/display/Container.h"

namespace rt {

DisplayObject::~DisplayObject() {
    removeFromParent();
}

void DisplayObject::centerPivot() {
    const Rect box = bounds();
    pivot = {box.x + box.width / 2, box.y + box.height / 2};
}

Stage* DisplayObject::stage() {
    return parent_ ? parent_->stage() : asStage();
}

void DisplayObject::removeFromParent() {
    if (!parent_) return;
    std::erase(parent_->children_, this);
    parent_ = nullptr;
}

Matrix DisplayObject::transform() const {
    const double cos = rotation == 0 ? 1 : std::cos(rotation);
    const double sin = rotation == 0 ? 0 : std::sin(rotation);
    Matrix matrix{scaleX * cos, scaleX * sin, -scaleY * sin, scaleY * cos, 0, 0};
    // The matrix has no shift yet, so this finds where scaling and turning take the pivot, then
    // moves it to the position. With pivot (10, 0), scale 2 and position (50, 50) it lands at (20,
    // 0), so the shift is (30, 50).
    const Point origin = position() - matrix.map(pivot);
    matrix.tx = origin.x;
    matrix.ty = origin.y;
    return matrix;
}

Point DisplayObject::stageToLocal(Point point) const {
    if (parent_) point = parent_->stageToLocal(point);
    // An object scaled to 0 has no inverse; its own step is then skipped, whereas `hitTest`
    // reports a miss.
    return transform().inverse().value_or(Matrix{}).map(point);
}

DisplayObject* DisplayObject::hitTest(Point inParent) {
    if (!visible || !touchable) return nullptr;
    const auto toLocal = transform().inverse();
    return toLocal ? hitTestLocal(toLocal->map(inParent)) : nullptr;
}

DisplayObject* DisplayObject::hitTestLocal(Point point) {
    return bounds().contains(point) ? this : nullptr;
}

void DisplayObject::render(DrawList& list, const DrawState& parentState) const {
    if (!visible || alpha_ == 0) return;
    draw(list, {parentState.transform * transform(), parentState.alpha * alpha_, parentState.clip});
}

}  // namespace rt
