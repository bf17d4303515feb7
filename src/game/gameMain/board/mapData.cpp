/*
 * Stops the build when a layout breaks a rule, and looks up a floor's text at run time.
 */
#include "game/gameMain/board/mapData.h"

#include <algorithm>

#include "game/gameMain/board/floorLayouts.h"
#include "game/gameMain/board/layoutCheck.h"

namespace velmor {

static_assert(layoutsAreSound<kFloorLayouts>());

std::string_view mapData::getMap(unsigned floor) {
    // Without the max, floor 0 would wrap round to a huge index; at() throws for a floor above 20.
    return kFloorLayouts.at(std::max(floor, 1u) - 1);
}

}  // namespace velmor
