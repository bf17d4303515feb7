#pragma once

#include <span>
#include <variant>

#include "restless/player/Hand.h"

namespace restless {

/// A patient beginning that leads where chance alone would hardly get.
struct Opening {
    /// A cell to tap or an item to select.
    using Move = std::variant<velmor::Cell, velmor::Key>;

    std::string goal;  ///< One of `situations`.
    unsigned floor;
    std::vector<velmor::Key> items;
    std::vector<Move> moves;
};

std::span<const Opening> openings();

/// Makes each move on a floor at rest, and returns in the first frame of the goal. Throws a `Fault`
/// when that does not come.
void playOpening(const Opening& opening, const host::Session& game, Hand& hand);

}  // namespace restless
