#include "restless/player/Batch.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

#include "restless/player/Hand.h"
#include "restless/player/Round.h"

namespace restless {
namespace {

/// Unlike the sanitizers' exit status, which is 1.
constexpr int kFaultStatus = 3;
/// Processor time, which a busy machine does not use up.
constexpr rlim_t kEndlessLoopSeconds = 120;

}  // namespace

void Batch::play(std::uint32_t firstSeed, std::uint32_t rounds) {
    for (std::uint32_t round = 0; round < rounds; ++round) {
        if (running_.size() == jobs_) collectOne();
        launch(firstSeed + round);
    }
    while (!running_.empty()) collectOne();
}

void Batch::launch(std::uint32_t seed) {
    scripts_.flush();
    const pid_t child = fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
    // `exit` runs the leak check, but not the destructor that would remove the folder.
    if (child == 0) std::exit(playRound(seed));
    running_[child] = seed;
}

int Batch::playRound(std::uint32_t seed) const noexcept {
    const rlimit limit{kEndlessLoopSeconds, kEndlessLoopSeconds + 1};
    setrlimit(RLIMIT_CPU, &limit);
    std::ofstream script(fileOf(seed, ".drive"));
    try {
        const Census reached = Round(seed).play(script);
        std::ofstream(fileOf(seed, ".census")) << reached;
        return EXIT_SUCCESS;
    } catch (const Fault& fault) {
        script << "state\n# Round " << seed << " failed: " << fault.what() << '\n';
        return kFaultStatus;
    }
}

void Batch::collectOne() {
    int status = 0;
    const std::uint32_t seed = running_.extract(wait(&status)).mapped();
    if (status == 0) {
        std::ifstream(fileOf(seed, ".census")) >> census;
    } else {
        ++failures;
        printScript(seed, status);
    }
}

void Batch::printScript(std::uint32_t seed, int status) {
    scripts_ << std::ifstream(fileOf(seed, ".drive")).rdbuf();
    if (WIFEXITED(status) && WEXITSTATUS(status) == kFaultStatus) return;
    // The process may have died in a wait or in drawing, neither of which it had written down.
    scripts_ << "shot last-frame.png\nwait " << Hand::kLongestWaitSeconds << "\n# Round " << seed
             << " failed: "
             << (WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "see the sanitizer's report")
             << '\n';
}

std::filesystem::path Batch::fileOf(std::uint32_t seed, const char* extension) const {
    return folder_.path() / (std::to_string(seed) + extension);
}

}  // namespace restless
