#pragma once

#include "game/datas/Direction.h"
#include "game/keys.h"

/// The motions that the rules ask of board objects and effects. The hero's are in his own files.
namespace velmor::motions {

inline constexpr Key idle = "idle";
inline constexpr Key none = "none";
inline constexpr Key open = "open";
inline constexpr Key close = "close";
inline constexpr Key normal = "normal";
inline constexpr Key appear = "appear";
inline constexpr Key grow = "grow";
inline constexpr Key move = "move";
inline constexpr Key pump = "pump";  ///< Being inflated; an entry that has it is pumpable.
inline constexpr Key punk = "punk";  ///< Burst.
inline constexpr Key hole = "hole";
inline constexpr Key bombed = "bombed";  ///< A crater.
inline constexpr Key ishi = "ishi";      ///< The heroine as stone.
inline constexpr Key bikini = "bikini";
inline constexpr Key nae = "nae";  ///< The sprout as a seedling.
inline constexpr Key searching = "searching";
inline constexpr Key gotDog = "gotDog";
inline constexpr Key giveFlower = "giveFlower";
inline constexpr Key laugh = "laugh";
inline constexpr Key hit1 = "hit1";
inline constexpr Key hit2 = "hit2";
inline constexpr Key hit3 = "hit3";
inline constexpr Key broken = "break";
inline constexpr Key openSword = "openSword";
inline constexpr Key walkDown = "walkDown";
inline constexpr Key dead = "dead";
inline constexpr Key change = "change";
inline constexpr Key end = "end";
inline constexpr Key lockon = "lockon";
inline constexpr Key notlockon = "notlockon";
inline constexpr Key atari = "atari";  ///< A bite on the fishing rod.
inline constexpr Key dog = "dog";
inline constexpr Key tks = "tks";  ///< Thanks.

inline constexpr ByDirection<Key> casterPose{"back", "right", "front", "left"};
inline constexpr ByDirection<Key> walkSword{"walkUpSword", "walkRightSword", "walkDownSword",
                                            "walkLeftSword"};

}  // namespace velmor::motions
