#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Geometry.h"
#include "sprites/Picture.h"

namespace velmor::sprites {

struct Pattern {
    std::string name;
    Picture picture;
    /// False for a part, which only serves to build other patterns.
    bool stored = true;
};

struct Frame {
    std::string pattern;
    bool mirrored = false;
    bool flipped = false;
    Point shift;
    int repeat = 1;
    int sound = 0;
};

struct Motion {
    std::string name;
    int rate = 1;
    bool loops = false;
    std::optional<int> sound;
    std::vector<Frame> frames;
};

/// One entry of the sprite table, with every derived picture worked out.
struct Sprite {
    std::string name;
    int id = 0;
    int width = 0;
    int height = 0;
    std::string group;
    std::string kind;
    bool patternsEscaped = false;
    bool motionsEscaped = false;
    /// The name of a pattern, or none for an empty thumbnail.
    std::optional<std::string> thumbnail;
    bool thumbnailMarked = true;
    std::vector<Pattern> patterns;
    std::vector<Motion> motions;

    Picture thumbnailPicture() const;
    /// The size of its thumbnail and of each of its frames in the game, in stage pixels.
    rt::Size drawnSize() const;
    /// The frame as the game draws it: mirrored first, then shifted.
    Picture draw(const Frame& frame) const;
};

/// The pattern or motion of that name, or null.
template <class Items>
auto* findNamed(Items& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &Items::value_type::name);
    return found == items.end() ? nullptr : &*found;
}

}  // namespace velmor::sprites
