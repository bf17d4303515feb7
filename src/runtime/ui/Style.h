#pragma once

#include "runtime/display/Bitmap.h"

namespace rt::ui {

/// The side of one pixel of the controls' art.
inline constexpr int kDot = 2;
/// The height of a control that is meant for one finger.
inline constexpr int kControlHeight = 36;
/// The room between a frame and what it holds.
inline constexpr int kPadding = 8;

/// The colours of a box with clipped corners, a one-dot outline and a one-dot bevel.
struct Skin {
    Rgb outline;
    Rgb light;  ///< The top and left of the bevel.
    Rgb face;
    Rgb shade;  ///< The bottom and right of the bevel.
};

namespace colors {
inline constexpr Rgb kNight = 0x000000;
inline constexpr Rgb kSlate = 0x333333;
inline constexpr Rgb kDim = 0x666666;
inline constexpr Rgb kFaint = 0x979797;
inline constexpr Rgb kText = 0xFFFFFF;
inline constexpr Rgb kAccent = 0xFFDE7B;
inline constexpr Rgb kTextOnAccent = 0x522900;
}  // namespace colors

namespace skins {
inline constexpr Skin kRaised{0x000000, 0xB5B5F7, 0x686897, 0x333333};
inline constexpr Skin kPressed{0x000000, 0x333333, 0x4229BD, 0x686897};
inline constexpr Skin kSelected{0x522900, 0xFFE7AD, 0xF7B500, 0xAD7B00};
inline constexpr Skin kWell{0x686897, 0x000000, 0x000000, 0x333333};
inline constexpr Skin kPanel{0x000000, 0x686897, 0x333333, 0x686897};
}  // namespace skins

}  // namespace rt::ui
