/*
 * Solves anchors into places and sizes, one axis at a time. `place` takes a control's present
 * extent as two spans, lets an `AxisRule` adjust each and writes the results back. `arrange` also
 * runs before each draw, so anchors changed since the last one take effect there.
 */
#include "runtime/ui/LayoutGroup.h"

#include <cmath>

namespace rt::ui {
namespace {

/// The extent of something along one axis.
struct Span {
    double start;
    double length;

    double end() const { return start + length; }
};

Span across(const Rect& rect) {
    return {rect.x, rect.width};
}

Span down(const Rect& rect) {
    return {rect.y, rect.height};
}

Rect frame(const DisplayObject& object) {
    return object.transform().map(object.bounds());
}

struct AxisRule {
    Span (*axis)(const Rect&);
    const std::optional<Anchor>& near;
    const std::optional<Anchor>& far;
    bool centered;

    // Reads `near` unchecked, so `apply` calls it only when that edge is set.
    double start() const {
        return (near->sibling() ? axis(frame(*near->sibling())).end() : 0) + near->margin;
    }

    double end(double room) const {
        return (far->sibling() ? axis(frame(*far->sibling())).start : room) - far->margin;
    }

    Span apply(Span span, double room) const {
        // Two edges stretch: margins of 10 in a room of 200 give start 10 and length 180. One edge
        // only moves, and either takes precedence over `centered`.
        if (near && far) return {start(), std::max(0.0, end(room) - start())};
        if (near) return {start(), span.length};
        if (far) return {end(room) - span.length, span.length};
        if (centered) return {std::floor((room - span.length) / 2), span.length};
        return span;
    }
};

bool followsSibling(const Anchors& anchors) {
    const auto follows = [](const std::optional<Anchor>& edge) { return edge && edge->sibling(); };
    return follows(anchors.top) || follows(anchors.right) || follows(anchors.bottom) ||
           follows(anchors.left);
}

}  // namespace

void LayoutGroup::arrange() const {
    // Followers read their sibling's frame, so they wait for the second pass. There they go in
    // child order: one that follows another follower sees its new frame only when that one comes
    // earlier.
    for (const bool followers : {false, true}) {
        for (DisplayObject* child : children()) {
            auto* control = dynamic_cast<Control*>(child);
            if (control && followsSibling(control->anchors) == followers) place(*control);
        }
    }
}

void LayoutGroup::place(Control& control) const {
    const Anchors& wish = control.anchors;
    const AxisRule horizontal{across, wish.left, wish.right, wish.centerX};
    const AxisRule vertical{down, wish.top, wish.bottom, wish.centerY};
    const Span columns = horizontal.apply({control.x, control.width()}, width());
    const Span rows = vertical.apply({control.y, control.height()}, height());
    control.setPosition({columns.start, rows.start});
    control.setSize(columns.length, rows.length);
}

void LayoutGroup::draw(DrawList& list, const DrawState& state) const {
    arrange();
    Control::draw(list, state);
}

}  // namespace rt::ui
