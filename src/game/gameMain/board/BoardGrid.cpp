#include "game/gameMain/board/BoardGrid.h"

#include "game/gameMain/board/mapData.h"

namespace velmor {
namespace {

constexpr std::size_t kFieldLength = 5;

}  // namespace

std::size_t BoardGrid::offsetOf(Cell position) {
    return position.y * mapData::kRowLength + position.column() * (kFieldLength + 1) +
           position.x % 2 * kFieldLength;
}

std::string_view BoardGrid::at(Cell position) const {
    if (text_.empty() || !position.onBoard()) return {};
    return std::string_view(text_).substr(offsetOf(position),
                                          position.onWallLine() ? 1 : kFieldLength);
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
    return !cell.neighbour(side).onBoard() || isWall(cell.wallSlot(side));
}

std::optional<Direction> BoardGrid::followWall(Cell cell, Direction heading, Hand hand) const {
    const Direction toHand = hand == Hand::Left ? turnedLeft(heading) : turnedRight(heading);
    for (const Direction way : {toHand, heading, opposite(toHand), opposite(heading)}) {
        if (!isClosed(cell, way)) return way;
    }
    return std::nullopt;
}

}  // namespace velmor
