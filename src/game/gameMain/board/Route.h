#pragma once

#include <vector>

#include "game/datas/Cell.h"

namespace velmor {

struct RouteStep {
    Cell cell;            ///< The cell that the step enters.
    Direction direction;  ///< The move into it.

    friend bool operator==(RouteStep, RouteStep) = default;
};

/// Steps from neighbour to neighbour, without the cell on which they start.
using Route = std::vector<RouteStep>;

}  // namespace velmor
