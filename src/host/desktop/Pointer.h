#pragma once

#include <SDL.h>

#include <optional>

#include "runtime/display/Touch.h"

namespace host {

/// Makes one finger out of mouse events. SDL reports the first finger on a touch screen as a
/// mouse of its own, and no other finger. Whichever is pressed first holds the touch.
class Pointer {
public:
    /// Nothing for an event that is no part of the touch.
    std::optional<rt::Touch> translate(const SDL_Event& event);

private:
    std::optional<Uint32> holder_;
};

}  // namespace host
