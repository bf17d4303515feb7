/*
 * Tests the driver's text commands at two levels. The fixture's tests feed single lines to a
 * `Driver` in this process and can look into its session, while the last test runs the finished
 * program and judges it by its output, files and exit status. Since "state" hands out an unlock
 * only once, the order of those calls matters.
 */
#include "host/headless/Driver.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "game/gameMain/items/itemDescriptions.h"
#include "game/gameMain/scene/scMain.h"
#include "host/Process.h"

namespace {

using host::Json;

class DriverTest : public testing::Test {
protected:
    // An error fails the test but does not stop it, and the answer still goes back to the caller.
    Json run(const std::string& line) {
        Json answer = driver.execute(line);
        EXPECT_FALSE(answer.contains("error")) << line << ": " << answer;
        return answer;
    }

    host::Session game;
    host::Driver driver{game};
};

TEST_F(DriverTest, ReportsTheBoardAndEachUnlockOnce) {
    EXPECT_EQ(run("state")["board"], nullptr);
    for (const char* line : {"start 1 redshild", "cell 4 6", "wait 3"}) run(line);
    const Json state = run("state");
    EXPECT_EQ(state["playing"], Json::parse("[10]"));
    EXPECT_EQ(state["unlocked"], Json::parse(R"(["key"])"));
    EXPECT_EQ(state["board"]["hero"], Json::parse(R"({"x": 4, "y": 6, "facing": "right", "hp": 185,
        "sword": false, "walking": false, "swinging": false, "whirlwind": false})"));
    EXPECT_THAT(state["board"]["walls"], testing::Contains(Json::parse("[4, 1]")));
    // The first report took "key" with it, so a second one straight after has none.
    EXPECT_EQ(run("state")["unlocked"], Json::array());
}

TEST_F(DriverTest, ARefusedCommandChangesNothing) {
    run("start 1 dog");
    run("cell 6 8");
    const Json before = run("state");
    // Compared apart from the state, so that a refused wait which still let time run would show.
    const auto time = game.runtime.milliseconds();
    for (const char* line : {"jump",           "wait",          "wait -1",
                             "wait nan",       "wait 1s",       "tap 1",
                             "tap 1 inf",      "cell 1 0",      "cell 8 0",
                             "start 0",        "start 21",      "start 2 dog cat",
                             "select zeni",    "select dog",    "random 1",
                             "seed -1",        "state now",     "shot /missing/a.png",
                             "shot /dev/full", "sound 6 a.wav", "sound 7 /missing/a.wav"}) {
        EXPECT_TRUE(driver.execute(line).contains("error")) << line;
    }
    EXPECT_EQ(run("state"), before);
    EXPECT_EQ(game.runtime.milliseconds(), time);
}

TEST_F(DriverTest, SelectsOnEitherPageAndAgain) {
    std::vector<std::string> items;
    for (const auto& item : velmor::itemDescriptions()) items.emplace_back(item.key);
    game.start(1, items);
    // The repeated "matokku" chooses the item that is selected already, which must succeed too.
    for (const std::string item : {"rukamon", "matokku", "matokku", "dog"}) {
        run("select " + item);
        EXPECT_EQ(game.root.selectedItem, item);
        EXPECT_TRUE(game.overlays().empty());
    }
}

TEST_F(DriverTest, StartsTheSameGameFromAnyState) {
    const auto freshStart = [&] {
        // The first "state" drains the unlocks that a detour may have left, which would otherwise
        // turn up in the state compared below.
        for (const char* line : {"seed 5", "state", "start 6 dog", "wait 5"}) run(line);
        Json state = run("state");
        state.erase("percent");  // The last tally outlasts a game.
        return state;
    };
    const Json expected = freshStart();
    const std::function<void()> detours[] = {
        [&] { game.tap(160, 430); },
        [&] { game.down(100, 100), game.setActive(false); },
        [&] { game.root.startNewGame(), game.wait(2.9); },
        [&] { game.root.setOchi(), game.wait(2.1); },
        [&] { game.root.setGameover(); },
        [&] { game.root.setEnding(); },
        [&] {
            game.app.exeGooglePlay(velmor::services::signIn), game.wait(0.1);
            game.app.exeGooglePlay(velmor::services::title);
        },
    };
    for (const auto& detour : detours) {
        detour();
        EXPECT_EQ(freshStart(), expected);
    }
}

TEST(DriveProgram, AnswersEachCommandOfAScriptAndFailsIfOneDid) {
    const rt::TemporaryFolder folder;
    const std::string at = folder.path().string() + "/";
    // Covers a comment, an empty line, a CRLF ending, a byte that is not UTF-8 and a last line
    // without a newline. The first two get no answer, so three answers come out.
    writeFile(at + "script", "# comment\n\nshot " + at + "a.png\r\n\xFF\nsound 22 " + at + "a.wav");
    Process drive(VELMOR_DRIVE_PROGRAM " --size 256x512 --data " + at + " " + at + "script");
    EXPECT_EQ(drive.exitCode(), 1);
    EXPECT_EQ(drive.output(), "{}\n{\"error\":\"unknown command '\uFFFD'\"}\n{}\n");
    // After the chunk's name come two big-endian sizes: 0 0 1 0 is 256 and 0 0 2 0 is 512. The
    // explicit length keeps the zeros in the string.
    EXPECT_EQ(readFile(at + "a.png").substr(12, 12), std::string("IHDR\0\0\1\0\0\0\2\0", 12));
    EXPECT_EQ(readFile(at + "a.wav").substr(8, 8), "WAVEfmt ");
    EXPECT_TRUE(std::filesystem::exists(at + "velmor45.json"));

    EXPECT_EQ(Process(VELMOR_DRIVE_PROGRAM " </dev/null").exitCode(), 0);
    // A folder, a missing script and an unknown device all give 2, apart from the 1 of a script
    // with a failed command.
    for (const std::string& bad : {at, at + "missing", std::string("--device toaster")}) {
        EXPECT_EQ(Process(VELMOR_DRIVE_PROGRAM " " + bad).exitCode(), 2) << bad;
    }
}

}  // namespace
