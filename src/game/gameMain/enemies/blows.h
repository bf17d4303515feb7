#pragma once

#include "game/datas/Chara.h"

/// What a melee and a roper crossing have in common.
namespace velmor {

inline constexpr int kBlow = 20;        ///< The hit points that an exchange costs either side.
inline constexpr double kBlowAt = 0.4;  ///< When it shows, as a fraction of the step time.

inline void swapCells(Chara& hero, Chara& opponent, double seconds, rt::Callback<> onHeroArrived) {
    const Cell from = hero.cell();
    hero.walkTo(opponent.cell(), seconds, std::move(onHeroArrived));
    opponent.walkTo(from, seconds);
}

}  // namespace velmor
