/*
 * Runs a shell command as a child process for a test. The constructor forks and the parent goes on
 * at once, while output and errors gather in files of a temporary folder. Waiting is done by
 * polling ended, which also keeps the exit status.
 */
#pragma once

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <optional>
#include <string>

#include "runtime/storage/TemporaryFolder.h"
#include "support/eventually.h"
#include "support/files.h"

/// A shell command running beside the test, which it does not outlive.
class Process {
public:
    explicit Process(const std::string& command) {
        // The exec puts the command in the shell's place, so id_ is the command itself and signals
        // reach it.
        const std::string line = "cd " + folder_.path().string() + " && exec >out 2>err " + command;
        id_ = fork();
        if (id_ != 0) return;
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execl("/bin/sh", "sh", "-c", line.c_str(), nullptr);
        // Reached only when execl fails; _exit skips the exit handlers inherited from the test.
        _exit(127);
    }

    ~Process() {
        if (ended()) return;
        kill(id_, SIGTERM);
        // Reaps the child before folder_ is deleted.
        waitpid(id_, nullptr, 0);
    }

    /// Waits for it. -1 when it is killed, or does not end.
    int exitCode() {
        return eventually([this] { return ended(); }) && WIFEXITED(*status_) ? WEXITSTATUS(*status_)
                                                                             : -1;
    }

    std::string output() const { return readFile(folder_.path() / "out"); }
    std::string errors() const { return readFile(folder_.path() / "err"); }

private:
    bool ended() {
        // A child can be reaped only once, so its status is kept.
        if (int status = 0; !status_ && waitpid(id_, &status, WNOHANG) == id_) status_ = status;
        return status_.has_value();
    }

    rt::TemporaryFolder folder_;
    pid_t id_ = 0;
    std::optional<int> status_;
};
