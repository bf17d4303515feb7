/*
 * Turns SDL mouse events into the phases of a single touch, remembering which mouse pressed first
 * until that one lets go.
 */
#include "host/desktop/Pointer.h"

namespace host {
namespace {

rt::Touch touchAt(rt::TouchPhase phase, const auto& mouse) {
    return {phase, {static_cast<double>(mouse.x), static_cast<double>(mouse.y)}};
}

}  // namespace

std::optional<rt::Touch> Pointer::translate(const SDL_Event& event) {
    // An empty holder equals no mouse id, so hovering with nothing pressed gives no touch.
    if (event.type == SDL_MOUSEMOTION && holder_ == event.motion.which) {
        return touchAt(rt::TouchPhase::Moved, event.motion);
    }
    const bool pressed = event.type == SDL_MOUSEBUTTONDOWN;
    if (!pressed && event.type != SDL_MOUSEBUTTONUP) return std::nullopt;
    if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
    // While held, only the holder passes; while free, only a press does. If mouse 0 holds, a press
    // by mouse 5 is dropped, and so is its release, even after mouse 0 has let go.
    if (holder_ ? holder_ != event.button.which : !pressed) return std::nullopt;

    holder_ = pressed ? std::optional(event.button.which) : std::nullopt;
    return touchAt(pressed ? rt::TouchPhase::Began : rt::TouchPhase::Ended, event.button);
}

}  // namespace host
