#pragma once

#include "runtime/Geometry.h"

namespace rt {

enum class TouchPhase {
    Began,
    Moved,
    Ended,
    Cancelled,  ///< The finger was lost without being lifted, as when the app is deactivated.
};

struct Touch {
    TouchPhase phase;
    Point at;  ///< In the coordinates of the stage that delivers the touch.
};

}  // namespace rt
