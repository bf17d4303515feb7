#pragma once

#include <span>
#include <vector>

#include "game/keys.h"

namespace velmor {

struct TutorialPanel {
    unsigned mark;  ///< Its number among the root's shown-once marks.
    unsigned no;    ///< The floor on which it is due, or the number of the item panel.
    unsigned step;  ///< The panel step of the attempt at which it is due; 0 for any early one.
    std::string_view text;

    struct Picture {
        Key entry;
        int x;
    };
    int picturesY;
    std::vector<Picture> pictures;
};

std::span<const TutorialPanel> tutorialPanels();

}  // namespace velmor
