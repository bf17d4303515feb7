/*
 * Keeps the children that are shown, back to front, apart from the objects that are owned. Showing
 * a child detaches it from its former parent, links it here and, when it was not merely reordered,
 * announces it down the tree if there is a stage. Drawing walks the children forwards and hit
 * testing backwards, so the topmost hit wins.
 */
#include "runtime/display/Container.h"

#include <ranges>
#include <utility>

namespace rt {

Container::~Container() {
    // A child that outlives the container would otherwise reach for it in its own destructor.
    for (DisplayObject* child : children_) child->parent_ = nullptr;
}

void Container::adopt(std::unique_ptr<DisplayObject> child) {
    child->owner_ = this;
    addChild(*owned_.emplace_back(std::move(child)));
}

std::unique_ptr<DisplayObject> Container::disown(DisplayObject& object) {
    if (!object.owner_) return nullptr;
    // Only ownership ends here; an object that is shown stays among the children of its parent.
    auto& owned = std::exchange(object.owner_, nullptr)->owned_;
    const auto entry = std::ranges::find(owned, &object, &std::unique_ptr<DisplayObject>::get);
    auto result = std::move(*entry);
    owned.erase(entry);
    return result;
}

void Container::addChildAt(DisplayObject& child, std::size_t index) {
    const bool reordering = child.parent_ == this;
    child.removeFromParent();
    // The limit is taken after the removal, which may have shortened this very list: `addChild` on
    // one of three children passes 3, which becomes 2.
    children_.insert(children_.begin() + std::min(index, children_.size()), &child);
    child.parent_ = this;
    if (!reordering && stage()) child.announceAddedToStage();
}

void Container::announceAddedToStage() {
    // Children that a handler adds are told by that addition; those it removes are told no more.
    const std::vector<DisplayObject*> present = children_;
    addedToStage();
    for (DisplayObject* child : present) {
        if (std::ranges::count(children_, child)) child->announceAddedToStage();
    }
}

Rect Container::bounds() const {
    Rect all;
    for (const DisplayObject* child : children_) {
        all = all.united(child->transform().map(child->bounds()));
    }
    return clipRect ? all.intersected(*clipRect) : all;
}

void Container::draw(DrawList& list, const DrawState& state) const {
    DrawState inner = state;
    if (clipRect) {
        const Rect clip = state.transform.map(*clipRect);
        // The list's coordinates are common to all levels, so nested clips can be intersected
        // directly and only ever shrink.
        inner.clip = state.clip ? state.clip->intersected(clip) : clip;
        if (inner.clip->empty()) return;
    }
    for (const DisplayObject* child : children_) child->render(list, inner);
}

DisplayObject* Container::hitTestLocal(Point point) {
    if (clipRect && !clipRect->contains(point)) return nullptr;
    for (DisplayObject* child : children_ | std::views::reverse) {
        if (DisplayObject* hit = child->hitTest(point)) return hit;
    }
    return nullptr;
}

}  // namespace rt
