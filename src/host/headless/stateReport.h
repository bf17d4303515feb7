#pragma once

#include "host/headless/Driver.h"

namespace host {

/// The answer to the command `state`. It takes the lists of unlocked achievements and opened
/// addresses, so each entry is reported once.
Json takeStateReport(Session& game);

}  // namespace host
