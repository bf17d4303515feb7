#pragma once

#include <string>
#include <vector>

#include "runtime/display/MotionClip.h"
#include "runtime/display/TextureAtlas.h"

namespace velmor {

struct FrameData {
    std::string pattern;
    bool frip = false;    ///< Mirrored left to right.
    bool updown = false;  ///< Mirrored top to bottom.
    unsigned se = 0;      ///< The sound played on the frame; 0 for none.
    int adjX = 0;         ///< A shift in art pixels, after the mirroring.
    int adjY = 0;
    double alpha = 0;
    unsigned cnt = 1;     ///< How many times the frame is repeated.
    unsigned rotate = 0;  ///< Part of the frame's name, but never drawn.

    /// The key of the frame's picture in its entry's atlas.
    std::string frameName() const;
};

struct MotionData {
    std::string Name;
    std::vector<FrameData> frame;
    unsigned fps = 30;
    bool loop = false;

    /// `frame` with repeats, textures and sounds resolved, as every actor's clip takes it.
    std::vector<rt::MotionClip::Frame> clipFrames;
};

/// An entry of the catalogue that has motions.
struct iconData {
    std::string iconName;
    std::vector<MotionData> motion;
    rt::TextureAtlas atlas;
    int pixelX = 16;
    int pixelY = 16;
};

}  // namespace velmor
