#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/datas/iconData.h"

namespace velmor {

class cgiManager;

/// The catalogue reads no more frames of one motion; the others are never shown.
inline constexpr std::size_t kMostFrames = 20;

/// What one entry string of the sprite table says.
struct SpriteEntry {
    std::string name;
    int width = 0;  ///< In art pixels.
    int height = 0;
    std::string thumbnail;
    std::map<std::string, std::string> patterns;
    std::vector<MotionData> motions;

    /// The pixel text; empty for a pattern that the entry lacks.
    std::string_view pattern(const std::string& patternName) const;
};

/// The table is checked when it is built, so nothing is checked here: what cannot be read is 0.
SpriteEntry readSpriteEntry(std::string_view text, const cgiManager& codec);

}  // namespace velmor
