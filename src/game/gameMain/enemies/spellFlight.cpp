/*
 * Works out, step by step from the caster's cell, where a spell of a given kind will stop.
 */
#include "game/gameMain/enemies/spellFlight.h"

#include <algorithm>

namespace velmor {
namespace {

bool corridorEnds(const BoardGrid& board, Cell cell, Direction way) {
    return !board.isClosed(cell, turnedLeft(way)) || !board.isClosed(cell, turnedRight(way)) ||
           board.isClosed(cell, way);
}

}  // namespace

Cell findSpellStop(const BoardGrid& board, SpellKind kind, Cell from, Direction way, Cell hero,
                   ClaimedWalls& claimed) {
    // The hero is tested before the walls, so a caster that shares his cell hits him at once; the
    // board's edge comes next and ends any flight that nothing else stops.
    for (Cell at = from;; at = at.moved(way, 1)) {
        if (at == hero) return at;
        if (const Cell next = at.moved(way, 1); !next.onBoard()) return next;
        if (kind == SpellKind::corridor) {
            if (at != from && !at.onWallLine() && corridorEnds(board, at, way)) return at;
        } else if (kind != SpellKind::piercing && board.isWall(at) &&
                   !std::ranges::count(claimed, at)) {
            if (kind == SpellKind::wallBreaking) claimed.push_back(at);
            return at;
        }
    }
}

}  // namespace velmor
