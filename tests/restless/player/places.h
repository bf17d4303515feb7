#pragma once

#include "game/datas/boardGeometry.h"

/// Where a player aims, in stage units.
namespace restless {

inline constexpr rt::Point kItemButton{160, 430};
inline constexpr rt::Point kInfoButton{300, 20};
inline constexpr rt::Point kGiveUpButton{160, 115};

inline rt::Point middleOf(velmor::Cell cell) {
    return velmor::spotOf(cell) + velmor::dots(velmor::kActorArt, velmor::kActorArt) * 0.5;
}

}  // namespace restless
