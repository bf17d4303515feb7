#pragma once

#include <iosfwd>
#include <nlohmann/json_fwd.hpp>

#include "host/headless/Session.h"

namespace host {

using Json = nlohmann::ordered_json;

/// Plays a game by lines of text, and answers each with JSON.
class Driver {
public:
    explicit Driver(Session& session) : session_(session) {}

    /// The commands, one to a line, with their arguments and what they do.
    static std::string help();

    /// An object, which has the key "error" when the command failed; null for a blank line or a
    /// comment.
    Json execute(const std::string& line);

    /// Writes each answer at once, as one line. False when a command failed.
    bool play(std::istream& script, std::ostream& answers);

private:
    Session& session_;
};

}  // namespace host
