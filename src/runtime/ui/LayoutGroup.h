#pragma once

#include "runtime/ui/Control.h"

namespace rt::ui {

/// Sizes and places the controls among its children by their anchors. Other children are left
/// alone.
class LayoutGroup : public Control {
public:
    using Control::Control;

    /// Happens by itself when the group is resized, put on a stage or drawn.
    void arrange() const;

protected:
    void resized() override { arrange(); }
    void addedToStage() override { arrange(); }
    void draw(DrawList& list, const DrawState& state) const override;

private:
    void place(Control& control) const;
};

/// What a navigator shows.
class Screen : public LayoutGroup {
public:
    using LayoutGroup::LayoutGroup;
};

}  // namespace rt::ui
