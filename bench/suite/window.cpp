// The real executable, played by real clicks, beside the bare loop.

#include <fstream>
#include <set>
#include <thread>

#include "Desktop.h"
#include "Process.h"
#include "host/headless/Session.h"
#include "suites.h"
#include "timing.h"

namespace bench {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Command = std::vector<std::string>;

// Must be lit in the first picture of the game and of the bare loop alike, since the same wait
// serves both.
constexpr rt::Point kOnLogo{160, 350};
constexpr rt::Point kNewGame{160, 315};
/// Black on the opening and on the floor-start screen, lit on the title and on a floor.
constexpr rt::Point kOnBoard{20, 250};
constexpr rt::Point kOnTopPanel{200, 4};
/// Cells of floor 1 that are three harmless steps apart.
constexpr rt::Point kWalkEnds[] = {{122, 159}, {194, 303}};
constexpr auto kWalkTime = 2200ms;  ///< Just short of three steps, so that he never stands.

// The parity matters: loadOfWalking works out from it where the last walk ends.
constexpr int kSamples = 7;
constexpr int kLaunches = 9;

double millisecondsSince(Clock::time_point then) {
    return std::chrono::duration<double, std::milli>(Clock::now() - then).count();
}

double percentOfCore(const Process& process, Clock::duration period) {
    const auto began = Clock::now();
    const double before = process.cpuMilliseconds();
    std::this_thread::sleep_for(period);
    // Divides by the time that really passed, as a sleep may overrun. 22 ms of work in 2200 ms is
    // 1 percent, and several busy threads can exceed 100.
    return 100 * (process.cpuMilliseconds() - before) / millisecondsSince(began);
}

double idlePercent(const Process& process) {
    return medianOf(3, [&] { return percentOfCore(process, 1s); });
}

/// The quads of floor 1 in play, each in its place and size.
void writeQuads(const std::filesystem::path& file) {
    host::Session game;
    game.start(1);
    const auto& vertices = game.runtime.nextFrame()->stage.vertices;
    // Closed on return, so the file is complete before a bare loop reads it.
    std::ofstream out(file);
    for (std::size_t first = 0; first < vertices.size(); first += 4) {
        const auto& from = vertices[first];
        // A quad has four vertices, of which the first and the last are opposite corners. Corners
        // (10, 20) and (26, 36) are written at scale 2 as 20 40 32 32.
        const auto& to = vertices[first + 3];
        for (const float units : {from.x, from.y, to.x - from.x, to.y - from.y}) {
            out << units * desktop::kScale << ' ';
        }
    }
}

double millisecondsToPicture(const Command& command) {
    // The window of the program before must have gone, or its picture would be taken for the new
    // one.
    desktop::awaitLit(kOnLogo, false);
    // The clock starts before the process does, so loading the program counts. The process ends
    // with this function, after the time has been taken.
    const auto began = Clock::now();
    const Process process(command);
    desktop::awaitLit(kOnLogo);
    return millisecondsSince(began);
}

struct Load {
    double percent;
    double mebibytes;
};

Load loadOfBareLoop(const Command& command) {
    const Process loop(command);
    desktop::awaitLit(kOnLogo);
    // Sampled over the same period as the walks it is compared with. Braces evaluate from left to
    // right, so the peak is read after the samples.
    return {medianOf(kSamples, [&] { return percentOfCore(loop, kWalkTime); }),
            loop.peakMebibytes()};
}

void enterFloorOne() {
    desktop::click(kNewGame);
    // The title is lit here too, so seeing black proves that the click was taken.
    desktop::awaitLit(kOnBoard, false);
    desktop::awaitLit(kOnTopPanel);
    // The tutorial's two panels; a spare click there does nothing.
    for (int clicks = 0; clicks < 4; ++clicks) {
        // The pause comes before each click, to give the panel time to appear.
        std::this_thread::sleep_for(1200ms);
        desktop::click(kOnTopPanel);
    }
}

Load loadOfWalking(const Process& game) {
    int walks = 0;
    const auto walk = [&] {
        // Counting starts at 1, so the walks go to ends 1, 0, 1 and so on, and each click sends
        // him back across.
        desktop::click(kWalkEnds[++walks % 2]);
        return percentOfCore(game, kWalkTime);
    };
    // Seven samples give end 1, the target of the last walk.
    const rt::Point goal = kWalkEnds[kSamples % 2];
    // Read before the first walk, for comparison once he should be standing there.
    const rt::Rgb withoutHero = desktop::colorAt(goal);
    const double percent = medianOf(kSamples, walk);

    // A game that had stood still would have been cheap.
    std::this_thread::sleep_for(kWalkTime);
    // The last sample stops just short of his arrival, hence the further wait before this look.
    if (desktop::colorAt(goal) == withoutHero) throw std::runtime_error("the hero did not walk");
    return {percent, game.peakMebibytes()};
}

std::string against(double game, double bare, const std::string& unit) {
    return figure(game, unit) + " against " + figure(bare, unit);
}

void reportMemory(Report& report, const std::string& when, double mebibytes, const Load& bare) {
    report.atMost("Peak memory " + when + ", above the bare loop's", 60, mebibytes - bare.mebibytes,
                  "MiB", against(mebibytes, bare.mebibytes, "MiB"));
}

double mebibytesOfPerfectRun(Command command) {
    // A directory is listed in no particular order; the set sorts the paths, so the scripts are
    // played by name.
    const std::set<std::filesystem::path> scripts(
        std::filesystem::directory_iterator(VELMOR_PERFECT_RUN), {});
    // The scripts follow the width and height, as wholeGame expects them from its third argument
    // on.
    command.insert(command.end(), scripts.begin(), scripts.end());
    return Process::run(command);
}

void measureLoad(Report& report, const Command& gameCommand, const Load& bare) {
    // Waits for the bare loop's window to close, since its quads could light the point before the
    // game does.
    desktop::awaitLit(kOnBoard, false);
    const Process game(gameCommand);
    desktop::awaitLit(kOnBoard);
    report.atMost("CPU on the still title", 2, idlePercent(game), "%");

    enterFloorOne();
    const Load play = loadOfWalking(game);
    report.atMost("CPU while walking, over the bare loop's", 1.25, play.percent / bare.percent, "×",
                  against(play.percent, bare.percent, "%"));
    reportMemory(report, "on floor 1", play.mebibytes, bare);

    // Comes last, because an unmapped window can no longer be clicked or checked by colour.
    desktop::hideWindow("Velmor");
    report.atMost("CPU when minimised, with the music playing", 2, idlePercent(game), "%");
}

void measureLaunch(Report& report, const Command& gameCommand, const Command& bareCommand) {
    std::vector<double> game;
    std::vector<double> bare;
    for (int launch = 0; launch < kLaunches; ++launch) {
        // The two programs take turns, so a slow spell of the machine falls on both.
        game.push_back(millisecondsToPicture(gameCommand));
        bare.push_back(millisecondsToPicture(bareCommand));
    }
    // Medians of 300 ms and 200 ms give 1.5, which just meets the target.
    report.atMost("Time to the first picture, over the bare loop's", 1.5,
                  median(game) / median(bare), "×", against(median(game), median(bare), "ms"));
}

}  // namespace

void measureWindow(Report& report) {
    const rt::TemporaryFolder folder;
    // Set before the first launch, because the programs inherit the environment. The empty folder
    // keeps earlier saved data out of the measurements.
    setenv("XDG_DATA_HOME", folder.path().c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // The music is decoded and mixed, and goes nowhere.

    const std::string quads = folder.path() / "quads.txt";
    // The bare loop reads this file at its start, so it has to exist before measureLaunch.
    writeQuads(quads);
    const std::string width = std::to_string(desktop::kSize.width);
    const std::string height = std::to_string(desktop::kSize.height);
    const Command game{VELMOR_GAME, "--size", width + "x" + height};
    const Command bare{VELMOR_BARE_LOOP, width, height, quads};

    measureLaunch(report, game, bare);
    // Measured once and used as the yardstick for both the game in play and the whole game.
    const Load bareLoad = loadOfBareLoop(bare);
    measureLoad(report, game, bareLoad);
    reportMemory(report, "of a whole game",
                 mebibytesOfPerfectRun({VELMOR_WHOLE_GAME, width, height}), bareLoad);
}

}  // namespace bench
