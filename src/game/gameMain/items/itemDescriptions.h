#pragma once

#include <span>
#include <string>

#include "game/keys.h"

namespace velmor {

struct ItemDescription {
    Key key;
    std::string_view title;
    std::string_view body;

    std::string text() const { return std::string(title).append("\n").append(body); }
};

/// Every item of the game, in a fixed order.
std::span<const ItemDescription> itemDescriptions();

}  // namespace velmor
