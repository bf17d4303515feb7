/*
 * Fits the 320 by 480 stage into a screen and derives the ad areas from the result. The
 * constructor sizes the view first, then the strip in proportion to its width, and puts the height
 * left over above the view. A 1080 by 1920 screen gives a view of 1080 by 1620, a strip of 168 and
 * a gap of 132.
 */
#include "game/ScreenFit.h"

#include <cmath>

namespace velmor {
namespace {

constexpr double kWidth = kStageSize.width;
constexpr double kHeight = kStageSize.height;

// In stage units.
constexpr int kBannerHeight = 50;
constexpr rt::Rect kRectangleAd{10, 115, 300, 250};

/// Dividing first is deliberate: it decides the last pixel of some sizes.
rt::Size largestView(rt::Size screen) {
    // The cast keeps the fraction; integer division would turn 1920 / 1080 into 1.
    const double ratio = static_cast<double>(screen.height) / screen.width;
    if (ratio > kHeight / kWidth) {
        return {screen.width, static_cast<int>(screen.width / kWidth * kHeight)};
    }
    if (ratio < kHeight / kWidth) {
        return {static_cast<int>(screen.height / kHeight * kWidth), screen.height};
    }
    return screen;
}

}  // namespace

ScreenFit::ScreenFit(rt::Size screen) {
    const auto [width, height] = largestView(screen);
    adHeight = kBannerHeight * width / kStageSize.width;
    int topBlank = screen.height - adHeight - height;
    // On 640 by 1000 the view takes 960 and the strip would need 100, so the gap would be -60;
    // both become 0.
    if (topBlank < 0) adHeight = topBlank = 0;
    view = {(screen.width - width) / 2, topBlank, width, height};
}

rt::Rect ScreenFit::banner() const {
    return {0, static_cast<double>(view.bottom()), static_cast<double>(view.width),
            static_cast<double>(adHeight)};
}

// The position keeps its fraction while the size is cut to whole pixels: at a width of 1080, x is
// 33.75 and the width 1012.
rt::Rect ScreenFit::rectangleAd() const {
    return {kRectangleAd.x * view.width / kWidth, kRectangleAd.y * view.height / kHeight,
            std::trunc(kRectangleAd.width * view.width / kWidth),
            std::trunc(kRectangleAd.height * view.height / kHeight)};
}

}  // namespace velmor
