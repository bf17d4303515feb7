#pragma once

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <ostream>

#include "restless/player/Census.h"
#include "runtime/storage/TemporaryFolder.h"

namespace restless {

/// Plays each round in a process of its own, so that a crash, a leak or an endless loop is one more
/// failure with a script, and the other rounds go on.
class Batch {
public:
    /// The script of every failed round goes to `scripts`.
    Batch(std::size_t jobs, std::ostream& scripts) : jobs_(jobs), scripts_(scripts) {}

    void play(std::uint32_t firstSeed, std::uint32_t rounds);

    Census census;  ///< Of the rounds that passed.
    int failures = 0;

private:
    void launch(std::uint32_t seed);
    /// The round's process; gives its exit status.
    int playRound(std::uint32_t seed) const noexcept;
    void collectOne();
    void printScript(std::uint32_t seed, int status);
    std::filesystem::path fileOf(std::uint32_t seed, const char* extension) const;

    std::size_t jobs_;
    std::ostream& scripts_;
    rt::TemporaryFolder folder_;
    std::map<pid_t, std::uint32_t> running_;
};

}  // namespace restless
