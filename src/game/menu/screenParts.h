#pragma once

#include "game/MainView.h"
#include "runtime/display/Quad.h"

/// What the screens around the floors have in common.
namespace velmor {

namespace textColors {
inline constexpr rt::Rgb white = 0xFFFFFF;
inline constexpr rt::Rgb red = 0xFF0000;
inline constexpr rt::Rgb green = 0x00FF00;
inline constexpr rt::Rgb yellow = 0xFFFF00;
}  // namespace textColors

/// A strip across the whole stage in which a screen's picture shows a button.
struct TouchBand {
    double top;
    double bottom;

    constexpr bool contains(double y) const { return y >= top && y <= bottom; }
};

/// Covers the stage, so that nothing beneath the screen is seen or touched.
inline void addBlackBackground(rt::Container& screen) {
    screen.make<rt::Quad>(MainView::w, MainView::h, 0x000000);
}

/// Paves the whole screen like the tower's floors.
void addPaving(rt::Container& screen, const MainView& m);

/// Counts a new game or a continue, and stores the count.
void countPlay(main& document);

/// Brings the completion record up to date and gives its percentage.
unsigned tallyPercent(MainView& m);

}  // namespace velmor
