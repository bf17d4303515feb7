#pragma once

/// The floors that have a rule of their own outside the per-floor tables.
namespace velmor::floors {

inline constexpr unsigned zapperRiddle = 6;
inline constexpr unsigned belowTheHole = 7;  ///< Its chest is only for one who falls in.
inline constexpr unsigned oldMan = 7;
inline constexpr unsigned blasterRiddle = 11;
inline constexpr unsigned caterpillar = 14;
inline constexpr unsigned hiddenTower = 15;
inline constexpr unsigned boss = 19;
inline constexpr unsigned last = 20;

}  // namespace velmor::floors
