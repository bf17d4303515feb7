#pragma once

#include <ostream>

#include "restless/player/Census.h"

namespace restless {

/// One run of the app, from its launch on. The seed decides everything in it.
struct Round {
    explicit Round(std::uint32_t roundSeed);

    /// The script begins with the command line that plays it. Throws a `Fault`.
    Census play(std::ostream& script) const;

    static constexpr long kTouches = 1000;

    std::uint32_t seed;
    host::HeadlessHost::Options host;
    velmor::Settings settings = velmor::Settings::builtIn();
};

}  // namespace restless
