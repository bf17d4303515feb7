#pragma once

#include <cstdlib>
#include <optional>

#include "game/datas/Direction.h"

namespace velmor {

/// A board position in half-cell units: cells lie at even values, wall lines at odd ones.
struct Cell {
    int x = 0;
    int y = 0;

    static constexpr int kColumns = 4;
    static constexpr int kRows = 5;
    static constexpr int kLastX = 2 * (kColumns - 1);
    static constexpr int kLastY = 2 * (kRows - 1);

    friend constexpr bool operator==(Cell, Cell) = default;

    constexpr int column() const { return x / 2; }
    constexpr int row() const { return y / 2; }
    constexpr bool onBoard() const { return x >= 0 && x <= kLastX && y >= 0 && y <= kLastY; }
    constexpr bool onWallLine() const { return x % 2 != 0 || y % 2 != 0; }

    constexpr Cell moved(Direction direction, int halfCells) const {
        return {x + halfCells * ByDirection<int>{0, 1, 0, -1}[direction],
                y + halfCells * ByDirection<int>{-1, 0, 1, 0}[direction]};
    }
    constexpr Cell wallSlot(Direction side) const { return moved(side, 1); }
    constexpr Cell neighbour(Direction side) const { return moved(side, 2); }

    /// The way to another cell of this row or column.
    constexpr std::optional<Direction> directionTo(Cell other) const {
        if (other == *this) return std::nullopt;
        if (other.x == x) return other.y < y ? Direction::Up : Direction::Down;
        if (other.y == y) return other.x < x ? Direction::Left : Direction::Right;
        return std::nullopt;
    }

    /// In half cells, along rows and columns.
    int distanceTo(Cell other) const { return std::abs(other.x - x) + std::abs(other.y - y); }
};

/// Every cell of the board, column after column.
inline constexpr auto kAllCells = [] {
    std::array<Cell, Cell::kColumns * Cell::kRows> cells;
    for (int i = 0; Cell & cell : cells) {
        cell = {i / Cell::kRows * 2, i % Cell::kRows * 2};
        ++i;
    }
    return cells;
}();

/// One value for each cell of the board.
template <class T>
class CellGrid {
public:
    T& operator[](Cell cell) { return values_.at(cell.column()).at(cell.row()); }
    const T& operator[](Cell cell) const { return values_.at(cell.column()).at(cell.row()); }

private:
    std::array<std::array<T, Cell::kRows>, Cell::kColumns> values_{};
};

}  // namespace velmor
