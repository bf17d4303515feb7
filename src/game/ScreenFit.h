#pragma once

#include "runtime/Geometry.h"

namespace velmor {

inline constexpr rt::Size kStageSize{320, 480};

/// Where the stage and the ads lie on a screen, in its pixels.
struct ScreenFit {
    explicit ScreenFit(rt::Size screen);

    /// The game's view. It stands on the ad strip, or at the top of a screen too short for one.
    rt::PixelRect view;
    int adHeight = 0;  ///< Of the strip under the view; 0 when there is no room for it.

    rt::Rect banner() const;
    /// Measured from the corner of the screen, so it does not move with the view.
    rt::Rect rectangleAd() const;
    rt::PixelRect adBackdrop() const { return {0, view.y, view.width, view.height}; }
};

}  // namespace velmor
