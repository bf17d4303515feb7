#pragma once

#include "game/keys.h"

namespace velmor {

/// What two letters of a layout stand for.
struct ObjectCode {
    /// Objects are built, and so drawn, pass by pass.
    enum class Pass { Fixed, Hero, Rest };

    std::string_view code;
    Key kind;
    Pass pass;
    Key image = kind;  ///< The catalogue entry that draws it.
};

/// For the code with which a cell's field begins; null for an empty cell.
const ObjectCode* findObjectCode(std::string_view field);

}  // namespace velmor
