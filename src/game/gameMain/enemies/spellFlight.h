#pragma once

#include <vector>

#include "game/gameMain/board/BoardGrid.h"

namespace velmor {

/// The value is the kind's letter in the names of the spell's motions.
enum class SpellKind : char {
    plain = 'm',         ///< Stops at a wall.
    corridor = 's',      ///< Flies as far as its corridor goes, and lights a fire there.
    wallBreaking = 'd',  ///< Breaks the wall at which it stops.
    piercing = 'w',      ///< Passes through walls.
};

/// The walls that a volley's earlier spells will break; its later ones fly through them.
using ClaimedWalls = std::vector<Cell>;

/// Where a spell stops: on the hero, at a wall line, in a cell, or just off the board.
Cell findSpellStop(const BoardGrid& board, SpellKind kind, Cell from, Direction way, Cell hero,
                   ClaimedWalls& claimed);

/// He carries the shield before him, and at his left side while the sword is out.
constexpr bool shieldBlocks(Direction flight, Direction facing, bool swordDrawn) {
    return (swordDrawn ? turnedLeft(facing) : facing) == opposite(flight);
}

}  // namespace velmor
