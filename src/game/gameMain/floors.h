#pragma once

/// The floors that have a rule of their own outside the per-floor tables.
namespace velmor::floors {

inline constexpr unsigned firstRockHoard = 4;  ///< Here and on the next floor a rock hides a chest.
inline constexpr unsigned secondRockHoard = 5;
inline constexpr unsigned zapperRiddle = 6;
inline constexpr unsigned belowTheHole = 7;  ///< Its chest is only for one who falls in.
inline constexpr unsigned oldMan = 7;
inline constexpr unsigned blasterRiddle = 11;
inline constexpr unsigned roperRiddle = 12;  ///< Its chest is for the three ropers in a row.
inline constexpr unsigned caterpillar = 14;
inline constexpr unsigned hiddenTower = 15;
inline constexpr unsigned boss = 19;
inline constexpr unsigned last = 20;

}  // namespace velmor::floors
