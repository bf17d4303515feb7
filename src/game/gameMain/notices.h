#pragma once

#include "game/keys.h"

/// The names under which actors report the ends of their motions and blinks.
namespace velmor::notices {

inline constexpr Key swing = "swing";
inline constexpr Key openSword = "openSword";
inline constexpr Key closeSword = "closeSword";
inline constexpr Key fightEndOpenSword = "fight_endOpenSword";
inline constexpr Key openDoor = "openDoor";
inline constexpr Key tavigrow = "tavigrow";
inline constexpr Key punked = "punked";
inline constexpr Key moveSlime = "moveSlime";
inline constexpr Key appearMagician = "appearMagician";
inline constexpr Key lockon = "lockon";
inline constexpr Key bombed = "bombed";
inline constexpr Key hit = "hit";
inline constexpr Key endMist = "endMist";
inline constexpr Key endPump = "endPump";
inline constexpr Key hitPump = "hitPump";
inline constexpr Key saoHit = "saoHit";
inline constexpr Key fukiEnd = "fukiEnd";
/// Followed by the digits of the fire's column and row.
inline constexpr Key fireEnd = "fireEnd";

}  // namespace velmor::notices
