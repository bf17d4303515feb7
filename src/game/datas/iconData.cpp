/*
 * Builds the key that finds a frame's picture in its atlas.
 */
#include "game/datas/iconData.h"

namespace velmor {

std::string FrameData::frameName() const {
    // Opacity always gets one decimal: 0.5 is written as 0.5, and 1 as 1.0.
    const long tenths = std::lround(alpha * 10);
    return pattern + (frip ? '1' : '0') + (updown ? '1' : '0') + std::to_string(adjX) +
           std::to_string(adjY) + std::to_string(tenths / 10) + '.' + std::to_string(tenths % 10) +
           std::to_string(rotate);
}

}  // namespace velmor
