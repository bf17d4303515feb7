#pragma once

#include <string_view>

#include "runtime/Geometry.h"

namespace host {

/// Reads the argument of `--size`, such as "640x960". Throws `std::invalid_argument`, with a
/// message for the user, for anything that is not a plausible screen.
rt::Size parseScreenSize(std::string_view text);

}  // namespace host
