/*
 * Answers questions about walls and cells from the one layout text: every wall test goes through
 * at(), so a wall blanked by removeWall opens at once for isClosed and followWall.
 */
#include "game/gameMain/board/BoardGrid.h"

namespace velmor {

std::string_view BoardGrid::at(Cell position) const {
    if (text_.empty() || !position.onBoard()) return {};
    // One character is enough on a wall line, even for "-----": removeWall blanks just the first
    // dash, and that is the one read here.
    return std::string_view(text_).substr(offsetOf(position),
                                          position.onWallLine() ? 1 : CellField::kLength);
}

std::vector<Cell> BoardGrid::walls() const {
    std::vector<Cell> slots;
    for (int x = 0; x <= Cell::kLastX; ++x) {
        for (int y = 0; y <= Cell::kLastY; ++y) {
            if (isWall({x, y})) slots.push_back({x, y});
        }
    }
    return slots;
}

bool BoardGrid::isClosed(Cell cell, Direction side) const {
    // The edge needs its own test, since at() gives empty text off the board and isWall would then
    // call that side open.
    return !cell.neighbour(side).onBoard() || isWall(cell.wallSlot(side));
}

std::optional<Direction> BoardGrid::followWall(Cell cell, Direction heading, Hand hand) const {
    const Direction toHand = hand == Hand::Left ? turnedLeft(heading) : turnedRight(heading);
    // Heading up with the left hand on the wall, it tries left, up, right, then down.
    for (const Direction way : {toHand, heading, opposite(toHand), opposite(heading)}) {
        if (!isClosed(cell, way)) return way;
    }
    return std::nullopt;
}

}  // namespace velmor
