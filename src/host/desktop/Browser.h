#pragma once

#include <sys/types.h>

#include <map>
#include <string>

namespace host {

/// Opens addresses through `xdg-open`. SDL's way of doing so reports success even when that
/// program is missing or fails.
class Browser {
public:
    /// Does not wait. False when the program cannot be started.
    bool open(std::string url);

    /// Collects the programs that have ended, with a log line for each that failed.
    void collect();

private:
    std::map<pid_t, std::string> running_;
};

}  // namespace host
