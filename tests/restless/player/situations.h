#pragma once

#include <functional>
#include <map>
#include <string>

#include "host/headless/Session.h"

namespace restless {

using Situations = std::map<std::string, std::function<bool(const host::Session&)>>;

/// What the player ought to get into, by names such as "screen fall" and "during a burst".
const Situations& situations();

}  // namespace restless
