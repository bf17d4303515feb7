#pragma once

#include <string>

#include "runtime/display/Bitmap.h"

/// The X display, whose screen the measured window fills. Points are in stage units.
namespace bench::desktop {

inline constexpr int kScale = 2;
inline constexpr rt::Size kSize{320 * kScale, 480 * kScale};

rt::Rgb colorAt(rt::Point point);
/// Returns as soon as the point is no longer black, or has turned black. Throws if it never does.
void awaitLit(rt::Point point, bool lit = true);
void click(rt::Point point);
/// Without a window manager this is what minimising comes to.
void hideWindow(const std::string& title);

}  // namespace bench::desktop
