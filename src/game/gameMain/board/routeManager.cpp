/*
 * Sends eight wall-following walks and two direct ones across the board's walls and keeps the
 * shortest that ends on the target. Each walk lists the cells entered and the direction of each
 * step, without the start. A walker that gets stuck or runs out of moves still returns what it has
 * walked, so `getRoute` has to check the last cell of each. Nothing is kept between calls.
 */
#include "game/gameMain/board/routeManager.h"

#include <algorithm>

namespace velmor {
namespace {

// Counts every move made, including those later cut out as loops, so a walker that circles still
// stops.
constexpr int kWallFollowerMoves = 30;

/// A step onto a cell already visited takes the walk back to that first visit.
void extendWithoutLoop(Route& walk, Cell start, RouteStep step) {
    // The start is never stored as a step, so the search below could not find it.
    if (step.cell == start) return walk.clear();
    const auto visit = std::ranges::find(walk, step.cell, &RouteStep::cell);
    if (visit == walk.end()) return walk.push_back(step);
    // After A, B, C, D, a step back onto B leaves A, B. B keeps the direction of its first entry,
    // which still fits the step before it.
    walk.erase(visit + 1, walk.end());
}

}  // namespace

Route routeManager::getRoute(Cell start, Cell target) const {
    Route best;
    const auto consider = [&](Route walk) {
        if (walk.empty() || walk.back().cell != target) return;
        if (best.empty() || walk.size() < best.size()) best = std::move(walk);
    };
    using enum Direction;
    for (const Hand hand : {Hand::Left, Hand::Right}) {
        for (const Direction heading : {Left, Up, Right, Down}) {
            consider(getTouchWallRoute(heading, hand, start, target));
        }
    }
    consider(getDirectRoute(DirectType::type1, start, target));
    consider(getDirectRoute(DirectType::type2, start, target));
    return best;
}

Route routeManager::getTouchWallRoute(Direction heading, Hand hand, Cell start, Cell target) const {
    Route walk;
    Cell cell = start;
    for (int moves = 0; moves < kWallFollowerMoves && cell != target; ++moves) {
        const auto way = objects.followWall(cell, heading, hand);
        if (!way) break;
        heading = *way;
        cell = cell.neighbour(heading);
        extendWithoutLoop(walk, start, {cell, heading});
    }
    return walk;
}

Route routeManager::getDirectRoute(DirectType type, Cell start, Cell target) const {
    Route walk;
    Cell cell = start;
    // Each step brings the walk nearer to the target in row or column, so this loop needs no move
    // limit.
    while (const auto way = directStep(type, cell, target)) {
        cell = cell.neighbour(*way);
        walk.push_back({cell, *way});
    }
    return walk;
}

std::optional<Direction> routeManager::directStep(DirectType type, Cell cell, Cell target) const {
    std::array ways{cell.directionTo({cell.x, target.y}), cell.directionTo({target.x, cell.y})};
    if (type == DirectType::type2) std::ranges::reverse(ways);
    // A wall in the preferred direction lets the other one through, so a walk can turn before its
    // first distance is closed.
    for (const auto& way : ways) {
        if (way && !objects.isClosed(cell, *way)) return way;
    }
    return std::nullopt;
}

}  // namespace velmor
