#pragma once

#include <iosfwd>
#include <map>
#include <string>

#include "host/headless/Session.h"

namespace restless {

/// How many touches came down in each situation: the proof of what a run has really reached.
class Census {
public:
    void countTouch(const host::Session& game);
    long touches() const { return touches_; }

    /// A line for each situation. Reading adds to the counts.
    friend std::ostream& operator<<(std::ostream& out, const Census& census);
    friend std::istream& operator>>(std::istream& in, Census& census);

private:
    long touches_ = 0;
    std::map<std::string, long> counts_;
};

}  // namespace restless
