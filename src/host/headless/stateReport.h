#pragma once

#include "host/headless/Driver.h"

namespace host {

Json stateReport(const Session& game);

/// The answer to the command `state`. It takes the lists of unlocked achievements and opened
/// addresses, so each entry is reported once.
Json takeStateReport(Session& game);

/// Throws unless the field, named like "board.hero.hp", is the value or is a list that holds it.
/// A value is JSON or a bare word; a leading "!" asks for the opposite.
void requireField(const Json& report, const std::string& name, const std::string& value);

}  // namespace host
