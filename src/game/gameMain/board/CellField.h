#pragma once

#include <cstddef>

namespace velmor {

/// The five characters of a cell in a layout: an object code (see objectCodes.h), then optionally
/// a direction letter, a digit for `cnt` and a digit for `cntMax`. A blank leaves the actor's own
/// default; for a treasure, direction "u" means shown at once.
struct CellField {
    static constexpr std::size_t kLength = 5;
    static constexpr std::size_t kDirectionAt = 2;
    static constexpr std::size_t kCntAt = 3;
    static constexpr std::size_t kCntMaxAt = 4;
};

}  // namespace velmor
