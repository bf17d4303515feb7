#pragma once

#include "game/datas/Chara.h"

/// What the rules keep in an actor's `data`.
namespace velmor {

inline int& hitPoints(Chara& fighter) {
    return std::get<int>(fighter.data.at(0));
}

/// Empty for an empty pedestal.
inline Key rodOn(const Chara& pedestal) {
    return pedestal.data.empty() ? Key() : std::get<std::string>(pedestal.data[0]);
}

/// Out of the game: dead, still and hidden.
inline void takeOut(Chara& object) {
    object.alive = false;
    object.visible = false;
    object.stop();
}

}  // namespace velmor
