#pragma once

#include "runtime/ui/Control.h"
#include "runtime/ui/Finger.h"

namespace rt::ui {

/// A control that acts when a finger that came down on it is lifted on it. Being scrolled away
/// under the finger ends the press.
class Pressable : public Control {
public:
    explicit Pressable(Theme& theme);

    Signal<> triggered;

    bool pressed() const { return pressed_; }

private:
    void eTouch(Touch touch);

    Finger finger_;
    Point stageOrigin_;  ///< Where the stage's corner lay, seen from here, when the press began.
    bool carried_ = false;
    bool pressed_ = false;
};

}  // namespace rt::ui
