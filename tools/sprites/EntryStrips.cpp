/*
 * Turns a sprite into captioned strips of pictures for a sheet. The motion view also gathers the
 * stored patterns that no frame uses, so that they can still be seen; the thumbnail view is a
 * single cell.
 */
#include "sprites/EntryStrips.h"

#include <set>

namespace velmor::sprites {
namespace {

Strip motionStrip(const Sprite& sprite, const Motion& motion) {
    Strip strip{sprite.name + ": " + motion.name + ", " + std::to_string(motion.rate) +
                    (motion.loops ? " loop" : " once"),
                {}};
    for (const Frame& frame : motion.frames) {
        // A repeated frame gets one cell with the count in its caption, such as "a x3", instead of
        // three equal cells.
        const auto repeat = frame.repeat > 1 ? " x" + std::to_string(frame.repeat) : "";
        strip.cells.push_back({frame.pattern + repeat, sprite.draw(frame)});
    }
    return strip;
}

Strip unshownPatterns(const Sprite& sprite) {
    // Collected over all motions first, since a pattern counts as unshown only if none of them
    // uses it.
    std::set<std::string> shown;
    for (const Motion& motion : sprite.motions) {
        for (const Frame& frame : motion.frames) shown.insert(frame.pattern);
    }
    Strip strip{sprite.name, {}};
    for (const auto& [name, picture, stored] : sprite.patterns) {
        if (stored && !shown.contains(name)) strip.cells.push_back({name, picture});
    }
    return strip;
}

}  // namespace

std::vector<Strip> motionStrips(const Sprite& sprite) {
    std::vector<Strip> strips;
    for (const Motion& motion : sprite.motions) strips.push_back(motionStrip(sprite, motion));
    // A sprite whose stored patterns all appear in motions gets no extra strip.
    if (Strip rest = unshownPatterns(sprite); !rest.cells.empty())
        strips.push_back(std::move(rest));
    return strips;
}

std::vector<Strip> thumbnailStrips(const Sprite& sprite) {
    return {{sprite.name, {{"", sprite.thumbnailPicture()}}}};
}

}  // namespace velmor::sprites
