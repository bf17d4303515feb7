/*
 * Starts programs found on the PATH and reads their cost from the kernel, either while they run
 * or, through run, once they have ended.
 */
#include "Process.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "timing.h"

namespace bench {
namespace {

pid_t spawn(std::vector<std::string>& command) {
    std::vector<char*> words;
    for (std::string& word : command) words.push_back(word.data());
    // The argument array must end in a null pointer, and its words point into command, which
    // outlives the call.
    words.push_back(nullptr);
    pid_t id = 0;
    if (posix_spawnp(&id, words[0], nullptr, nullptr, words.data(), environ) != 0) {
        throw std::runtime_error("cannot start " + command[0]);
    }
    return id;
}

}  // namespace

Process::Process(std::vector<std::string> command) : id_(spawn(command)) {}

Process::~Process() {
    kill(id_, SIGTERM);
    // Reaps the child, so that it has really gone before the destructor returns.
    waitpid(id_, nullptr, 0);
}

double Process::run(std::vector<std::string> command) {
    int status = 0;
    rusage usage{};
    wait4(spawn(command), &status, 0, &usage);
    // The raw status is nonzero both for a failing exit code and for death by a signal.
    if (status != 0) throw std::runtime_error(command[0] + " failed");
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

double Process::cpuMilliseconds() const {
    clockid_t clock{};
    if (clock_getcpuclockid(id_, &clock) != 0) throw std::runtime_error("the program has gone");
    return bench::cpuMilliseconds(clock);
}

double Process::peakMebibytes() const {
    std::ifstream status("/proc/" + std::to_string(id_) + "/status");
    for (std::string word; status >> word;) {
        // Linux gives the figure in KiB, so 20480 becomes 20.
        if (double kibibytes = 0; word == "VmHWM:" && status >> kibibytes) return kibibytes / 1024;
    }
    throw std::runtime_error("the program has gone");
}

}  // namespace bench
