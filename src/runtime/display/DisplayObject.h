#pragma once

#include <algorithm>
#include <string>

#include "runtime/Signal.h"
#include "runtime/display/DrawList.h"
#include "runtime/display/Touch.h"

namespace rt {

class Container;
class Stage;

/// Anything on the display list. Being shown and being owned are separate things: see
/// `Container`. An object that is destroyed leaves the list by itself.
class DisplayObject {
public:
    DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject();

    std::string name;
    double x = 0;  ///< Where the pivot lies in the parent.
    double y = 0;
    Point pivot;        ///< The point of the object about which it is scaled and turned.
    double scaleX = 1;  ///< Negative to mirror.
    double scaleY = 1;
    double rotation = 0;  ///< Radians, clockwise.
    bool visible = true;
    bool touchable = true;

    /// The touches that hit this object or anything in it.
    Signal<Touch> touched;

    Point position() const { return {x, y}; }
    void setPosition(Point to) {
        x = to.x;
        y = to.y;
    }
    double alpha() const { return alpha_; }
    void setAlpha(double alpha) { alpha_ = std::clamp(alpha, 0.0, 1.0); }
    void centerPivot();

    Container* parent() const { return parent_; }
    /// Null while the object is not on a stage.
    Stage* stage();
    /// Stops showing the object; whoever owns it keeps it.
    void removeFromParent();

    /// Owns the callbacks that should live exactly as long as this object.
    const Lifetime& life() const { return life_; }
    /// Owns the tweens that move this object.
    const Lifetime& tweens() const { return tweens_; }
    void removeTweens() { tweens_.end(); }

    /// From the object's own coordinates to its parent's.
    Matrix transform() const;
    Point stageToLocal(Point point) const;

    /// In the object's own coordinates.
    virtual Rect bounds() const = 0;

    /// The topmost visible, touchable object at a point in the parent's coordinates.
    DisplayObject* hitTest(Point inParent);
    void render(DrawList& list, const DrawState& parentState) const;

protected:
    virtual void draw(DrawList& list, const DrawState& state) const = 0;
    /// By default everything inside `bounds` is a hit, transparent or not.
    virtual DisplayObject* hitTestLocal(Point point);
    /// Called when the object, or something that contains it, has been put on a stage.
    virtual void addedToStage() {}

private:
    friend class Container;

    virtual Stage* asStage() { return nullptr; }
    virtual void announceAddedToStage() { addedToStage(); }

    double alpha_ = 1;
    Container* parent_ = nullptr;
    Container* owner_ = nullptr;
    Lifetime life_;
    Lifetime tweens_;
};

}  // namespace rt
