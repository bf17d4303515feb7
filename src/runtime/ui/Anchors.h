#pragma once

#include <optional>

#include "runtime/Lifetime.h"
#include "runtime/display/DisplayObject.h"

namespace rt::ui {

/// Keeps an edge at a distance from the same edge of the parent, or from the facing edge of a
/// sibling for as long as that exists.
class Anchor {
public:
    Anchor(double distance, const DisplayObject* sibling = nullptr)  // Implicit: `.top = 60`.
        : margin(distance),
          sibling_(sibling),
          watch_(sibling ? sibling->life().watch() : Watch()) {}

    double margin;

    const DisplayObject* sibling() const { return watch_.alive() ? sibling_ : nullptr; }

private:
    const DisplayObject* sibling_;
    Watch watch_;
};

/// Where a `LayoutGroup` puts a control. Two opposite anchors stretch it; along an axis without
/// any it stays where it is.
struct Anchors {
    std::optional<Anchor> top{};
    std::optional<Anchor> right{};
    std::optional<Anchor> bottom{};
    std::optional<Anchor> left{};
    bool centerX = false;
    bool centerY = false;

    static Anchors fill() { return {.top = 0, .right = 0, .bottom = 0, .left = 0}; }
    static Anchors center() { return {.centerX = true, .centerY = true}; }
};

}  // namespace rt::ui
