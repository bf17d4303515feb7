#pragma once

#include "game/gameMain/board/BoardGrid.h"
#include "game/gameMain/board/Route.h"

namespace velmor {

/// Finds the hero's way by letting ten simple walkers loose. Only walls count. It is no full
/// search, and the floors are made for that: it may miss a cell that could be reached.
class routeManager {
public:
    explicit routeManager(const BoardGrid& board) : objects(board) {}

    /// The shortest walk that arrives, the earliest walker winning a tie; empty when none does.
    Route getRoute(Cell start, Cell target) const;

private:
    /// "type1" closes the distance between rows first, "type2" that between columns.
    enum class DirectType { type1, type2 };

    /// With its loops cut out.
    Route getTouchWallRoute(Direction heading, Hand hand, Cell start, Cell target) const;
    Route getDirectRoute(DirectType type, Cell start, Cell target) const;
    std::optional<Direction> directStep(DirectType type, Cell cell, Cell target) const;

    const BoardGrid& objects;
};

}  // namespace velmor
