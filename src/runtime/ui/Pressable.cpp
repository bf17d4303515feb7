/*
 * Turns a finger's touches into a pressed state and a trigger on release.
 */
#include "runtime/ui/Pressable.h"

#include "runtime/Runtime.h"

namespace rt::ui {

Pressable::Pressable(Theme& theme)
    : Control(theme),
      finger_(*this, theme.runtime.scheduler, [this](Touch touch) { eTouch(touch); }) {}

void Pressable::eTouch(Touch touch) {
    if (touch.phase == TouchPhase::Began) {
        stageOrigin_ = stageToLocal({});
        carried_ = false;
    }
    // The stage's corner seen from here shifts when the control is moved. The flag then stays
    // until the next Began, even if the control moves back.
    carried_ = carried_ || stageToLocal({}) != stageOrigin_;
    const bool over = !carried_ && bounds().contains(stageToLocal(touch.at));
    pressed_ = over && finger_.down();
    if (over && touch.phase == TouchPhase::Ended) triggered.emit();
}

}  // namespace rt::ui
