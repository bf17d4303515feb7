/*
 * Starts the opener as a child process and keeps its id with the address, so that a later
 * `collect` can reap it and name what failed.
 */
#include "host/desktop/Browser.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "host/desktop/log.h"

namespace host {

bool Browser::open(std::string url) {
    char program[] = "xdg-open";
    char* const arguments[] = {program, url.data(), nullptr};
    pid_t process = 0;
    if (posix_spawnp(&process, program, nullptr, nullptr, arguments, environ) != 0) return false;
    running_.emplace(process, std::move(url));
    return true;
}

void Browser::collect() {
    std::erase_if(running_, [](const auto& entry) {
        int status = 0;
        // Zero means still running, so the entry stays for the next call.
        if (waitpid(entry.first, &status, WNOHANG) == 0) return false;
        if (status != 0) logLine("cannot open the browser for " + entry.second);
        return true;
    });
}

}  // namespace host
