#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/datas/Cell.h"
#include "game/gameMain/board/CellField.h"
#include "game/gameMain/board/mapData.h"

namespace velmor {

/// The hand that a wall follower keeps on the wall.
enum class Hand { Left, Right };

/// A floor's layout as it stands in this attempt: the cells' fields, and the walls not yet broken.
class BoardGrid {
public:
    BoardGrid() = default;
    explicit BoardGrid(std::string_view layout) : text_(layout) {}

    /// Five characters for a cell; "|", "-", "+" or " " between cells; empty off the board.
    std::string_view at(Cell position) const;

    bool isWall(Cell slot) const {
        return slot.onWallLine() && (at(slot) == "|" || at(slot) == "-");
    }
    void removeWall(Cell slot) { text_.at(offsetOf(slot)) = ' '; }
    /// Column after column.
    std::vector<Cell> walls() const;

    /// By a wall or by the edge of the board.
    bool isClosed(Cell cell, Direction side) const;

    /// Where a wall follower goes: towards its hand if it can, else straight on, else the other
    /// way, else back. Nothing when it is walled in.
    std::optional<Direction> followWall(Cell cell, Direction heading, Hand hand) const;

    /// Where the text of a position on the board begins in a layout.
    static constexpr std::size_t offsetOf(Cell position) {
        return position.y * mapData::kRowLength + position.column() * (CellField::kLength + 1) +
               position.x % 2 * CellField::kLength;
    }

private:
    std::string text_;
};

}  // namespace velmor
