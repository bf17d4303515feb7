#pragma once

#include "game/datas/Direction.h"
#include "game/keys.h"

/// The words from which the motion names of the hero's layers are made.
namespace velmor::heroMotions {

// Actions. The first frame of `open` is the sheathed pose, that of `close` the drawn one.
inline constexpr Key open = "open";
inline constexpr Key close = "close";
inline constexpr Key swing = "swing";
inline constexpr Key walk = "walk";

inline constexpr ByDirection<Key> facing{"Up", "Right", "Front", "Left"};
inline constexpr ByDirection<Key> ornamentFacing{"Back", "Right", "Front", "Left"};
inline constexpr ByDirection<Key> gearFacing{"back", "right", "front", "left"};
inline constexpr Key mask = "ruka";
inline constexpr Key jetBoots = "H";

inline constexpr Key tornesk = "tornesk";
inline constexpr Key whirlwindBoots = "walkdownH";

struct SuitMotion {
    Key right;
    Key left;
    unsigned fps;
};
inline constexpr SuitMotion suitWalk{"pf01", "pf11", 12};
inline constexpr SuitMotion suitShot{"pf21", "pf22", 12};
inline constexpr SuitMotion suitPump{"pf31", "pf32", 6};

}  // namespace velmor::heroMotions
