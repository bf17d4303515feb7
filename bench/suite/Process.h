#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace bench {

/// Another program, which is terminated with this object.
class Process {
public:
    explicit Process(std::vector<std::string> command);
    Process(const Process&) = delete;
    ~Process();

    /// Runs a program to its end, and gives its peak memory in MiB. Throws when it fails.
    static double run(std::vector<std::string> command);

    /// Of all its threads.
    double cpuMilliseconds() const;
    double peakMebibytes() const;

private:
    pid_t id_;
};

}  // namespace bench
