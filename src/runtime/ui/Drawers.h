#pragma once

#include <array>
#include <optional>
#include <string>

#include "runtime/ui/Control.h"
#include "runtime/ui/Finger.h"
#include "runtime/ui/Glide.h"

namespace rt::ui {

/// Content that slides aside to pull a drawer in: by a drag from its edge or by the
/// drawer's toggle event. A tap on the content, or dragging it back, closes the drawer. It starts
/// at the size of the stage.
class Drawers : public Control {
public:
    enum class Side { Top, Right, Bottom, Left };

    Drawers(Theme& theme, std::unique_ptr<Control> content);

    /// Once for a side. The drawer keeps its depth and is stretched along the side.
    void setDrawer(Side side, std::unique_ptr<Control> drawer, std::string toggleEvent);
    /// A docked drawer is always shown, and the content makes room for it.
    void setDocked(Side side, bool docked);
    /// Opens the undocked drawer that has this toggle event, or closes it when it is open.
    void dispatchEvent(const std::string& event);

protected:
    void resized() override { arrange(); }

private:
    struct Slot {
        Point inward;  ///< The way in which the content moves to show this drawer.
        Control* drawer = nullptr;
        std::string toggleEvent{};
        bool docked = false;

        bool slides() const { return drawer && !docked; }
        double depth() const { return inward.x != 0 ? drawer->width() : drawer->height(); }
        double dockedDepth() const { return drawer && docked ? depth() : 0; }
        double along(Point point) const { return point.x * inward.x + point.y * inward.y; }
    };

    Slot& slot(Side side) { return slots_[static_cast<std::size_t>(side)]; }
    /// Where the content lies when no drawer is open.
    Rect home();
    void arrange();
    void place(const Slot& slot, const Rect& content);
    Slot* slotAtEdge(Point point);
    void eTouch(Touch touch);
    void grab(Point at);
    void letGo(bool lifted);
    void settle(bool open);

    std::array<Slot, 4> slots_{{{{0, 1}}, {{-1, 0}}, {{0, -1}}, {{1, 0}}}};
    Control& content_;
    Control& cover_;  ///< Keeps touches off the content while a drawer shows.
    Slot* current_ = nullptr;
    bool open_ = false;
    std::optional<double> grabbedAt_;
    Glide shown_;  ///< How much of the current drawer's depth.
    Finger finger_;
};

}  // namespace rt::ui
