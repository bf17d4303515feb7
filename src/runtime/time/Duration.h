#pragma once

#include <chrono>
#include <cmath>

namespace rt {

/// Whole nanoseconds, so that equal due times compare equal.
using Duration = std::chrono::nanoseconds;

/// A sixtieth of a second, rounded up so that sixty of them fill the second.
inline constexpr Duration kFrameTime{16'666'667};

inline Duration fromSeconds(double seconds) {
    return Duration(std::llround(seconds * 1e9));
}
inline double toSeconds(Duration time) {
    return std::chrono::duration<double>(time).count();
}

}  // namespace rt
