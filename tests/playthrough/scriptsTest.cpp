// Plays the `velmor-drive` scripts that lie beside this file.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "host/headless/Driver.h"

namespace {

namespace fs = std::filesystem;

/// In the order of their names.
std::set<fs::path> scriptsIn(const char* folder) {
    return {fs::directory_iterator(fs::path(VELMOR_SOURCE_DIR) / "tests/playthrough" / folder), {}};
}

/// Stops at the first line that fails or costs a life.
testing::AssertionResult play(host::Session& game, const fs::path& script) {
    std::ifstream lines(script);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        const host::Json answer = host::Driver(game).execute(line);
        if (answer.contains("error") || game.root.isDead) {
            return testing::AssertionFailure()
                   << script.string() << ":" << number << ": " << line << ": "
                   << (game.root.isDead ? "died" : answer.dump());
        }
    }
    return testing::AssertionSuccess();
}

TEST(Playthrough, ThePerfectRunReachesTheEndingWithEverythingAndNoLifeLost) {
    host::Session game;
    for (const fs::path& script : scriptsIn("perfect")) ASSERT_TRUE(play(game, script));
    EXPECT_EQ(game.screen(), "ending");
}

TEST(Playthrough, AMistakeSpoilsTheTreasure) {
    host::Session game;
    for (const fs::path& script : scriptsIn("spoiled")) EXPECT_TRUE(play(game, script));
}

}  // namespace
