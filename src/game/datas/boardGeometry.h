#pragma once

#include <cmath>

#include "game/MainView.h"
#include "game/datas/Cell.h"

/// Between board positions and the stage.
namespace velmor {

inline constexpr int kCellArt = 24;   ///< A cell's side in art pixels.
inline constexpr int kActorArt = 16;  ///< The side of the spot on which an actor is centred.

/// Art pixels as stage pixels.
constexpr int dots(int artPixels) {
    return artPixels * MainView::dotSize;
}
inline rt::Point dots(int x, int y) {
    return {1.0 * dots(x), 1.0 * dots(y)};
}
inline rt::Point dots(Direction way, int artPixels) {
    const Cell offset = Cell{}.moved(way, artPixels);
    return dots(offset.x, offset.y);
}

inline constexpr rt::Point kBoardOrigin{MainView::left, MainView::top};

/// The top left corner of the actors' spot.
inline rt::Point spotOf(Cell cell) {
    constexpr int kInset = 7;
    return kBoardOrigin + dots(cell.x * kCellArt / 2 + kInset, cell.y * kCellArt / 2 + kInset);
}

/// The cell that a touch means; it may lie off the board.
inline Cell cellAt(rt::Point touch) {
    const rt::Point inside = touch - kBoardOrigin - dots(2, 2);
    const auto index = [](double pixels) {
        // However far away the finger is, the result must fit an int.
        return static_cast<int>(std::floor(std::clamp(pixels / dots(kCellArt), -1e6, 1e6)));
    };
    return {2 * index(inside.x), 2 * index(inside.y)};
}

}  // namespace velmor
