#pragma once

#include "runtime/display/DrawList.h"
#include "runtime/ui/Style.h"

namespace rt::ui {

/// What a control draws itself with, in its own coordinates.
class Painter {
public:
    Painter(DrawList& list, const DrawState& state) : list_(list), state_(state) {}

    void fill(Rect area, Rgb color);
    void box(Rect area, const Skin& skin);
    /// In the middle of the area, and cut off at its right edge when too wide for it.
    void centered(Texture texture, Rect area, Rgb tint);
    /// At the left of the area, halfway down, and cut off like `centered`.
    void leading(Texture texture, Rect area, Rgb tint);

private:
    DrawList& list_;
    const DrawState& state_;
};

/// The rectangle with `margin` taken off every side.
inline Rect inset(Rect rect, double margin) {
    return {rect.x + margin, rect.y + margin, rect.width - 2 * margin, rect.height - 2 * margin};
}

}  // namespace rt::ui
