// The game without a window: what its frames cost, how fast it can run and what it keeps.

#include <malloc.h>

#include "Desktop.h"
#include "FrameLog.h"
#include "game/gameMain/board/mapData.h"
#include "game/gameMain/items/itemDescriptions.h"
#include "game/gameMain/scene/scMain.h"
#include "suites.h"

namespace bench {
namespace {

using namespace velmor;
using Frames = std::vector<FrameLog::Entry>;

std::vector<std::string> allItems() {
    std::vector<std::string> items;
    for (const auto& item : itemDescriptions()) items.emplace_back(item.key);
    return items;
}

// Both taps are at fixed stage positions, and y alone chooses the row.
void pressInfoRow(host::Session& game, double y) {
    game.tap(300, 20);
    game.tap(160, y);
}

void giveUp(host::Session& game) {
    pressInfoRow(game, 115);
    // Returns once the floor has left the screen, so the caller has to wait for whatever follows.
    game.waitUntil([&] { return game.screen() != "floor"; });
}

void readPages(host::Session& game) {
    for (const double row : {195, 275}) {
        pressInfoRow(game, row);
        game.tap(160, 425);
    }
}

void walkToKey(host::Session& game) {
    const scMain& floor = game.scene();
    game.cell(floor.key->X, floor.key->Y);
    // The walk may end on another screen, at a prompt or with the floor cleared. The screen is
    // tested first, because MainView discards the scene when play ends and the reference must not
    // be read after that.
    game.waitUntil([&] { return game.screen() != "floor" || floor.waitTap || floor.cleared; });
}

/// Every floor with all that can be opened on it, to the game-over screen at the end.
Frames tourOfAllFloors() {
    host::Session game({.size = desktop::kSize});
    game.waitUntil([&] { return game.screen() == "title"; });
    // Attached once the title shows, so the opening is not part of the tour.
    FrameLog log(game);
    for (unsigned floor = 1; floor <= mapData::kFloors; ++floor) {
        const auto label = [&](const char* what) {
            // FrameLog copies the label into each frame as it passes, so it must be set before the
            // work it names. Floor 7 gives "building floor 7", and measureSlowestFrames selects by
            // that first word.
            log.doing = what + (" floor " + std::to_string(floor));
        };
        label("building");
        game.start(floor, allItems());
        label("the tutorial of");
        game.root.showDesc.clear();
        game.wait(1);
        game.scene().addDesc(scMain::kItemPanel);
        game.wait(1.1);
        game.tap(160, 20);
        label("the selector on");
        game.select(keys::rukamon);
        label("the pages of");
        readPages(game);
        label("a walk on");
        walkToKey(game);
    }
    log.doing = "losing the game";
    game.start(1, allItems());
    while (game.screen() == "floor") {
        giveUp(game);
        // Either the game has been removed, or an attempt waits for a tap and can be given up in
        // its turn. The null test must come first.
        game.waitUntil([&] { return !game.root.game || game.root.game->waitTap; });
    }
    return log.frames;
}

/// The game repeats itself exactly, so each frame can be given the median of its costs.
Frames steadied(Frames (*play)()) {
    const std::array runs{play(), play(), play()};
    Frames frames = runs[0];
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // Index i has to mean the same frame in the three runs; at() throws if a later run is
        // shorter. Costs of 1.0, 9.0 and 1.2 ms give 1.2, so a single disturbance drops out. The
        // label, draw calls and changed flag stay those of the first run.
        frames[i].milliseconds = median(
            {runs[0][i].milliseconds, runs[1].at(i).milliseconds, runs[2].at(i).milliseconds});
    }
    return frames;
}

void reportSlowest(Report& report, const std::string& what, const Frames& frames) {
    // The iterator is dereferenced unchecked, so frames must not be empty.
    const auto& slowest = *std::ranges::max_element(frames, {}, &FrameLog::Entry::milliseconds);
    report.atMost(what, 16, slowest.milliseconds, "ms", slowest.doing);
}

void measureSlowestFrames(Report& report) {
    Frames frames = steadied(tourOfAllFloors);
    reportSlowest(report, "The slowest frame of a tour of all floors", frames);
    // Narrows the same frames in place, so the figure for the whole tour has to be reported before
    // this.
    std::erase_if(frames, [](const auto& frame) { return !frame.doing.starts_with("building"); });
    reportSlowest(report, "The slowest build of a floor", frames);
}

/// Swings, which set the casters going, and then the melee with the first form.
Frames bossFloorInPlay() {
    host::Session game;
    game.start(floors::boss, allItems());
    // Made after the start, so that building the floor is left out of these frames.
    FrameLog log(game);
    const scMain& floor = game.scene();
    for (const Cell cell : {Cell{0, 2}, {0, 2}, {0, 2}, {0, 2}, {2, 2}, {0, 2}, {2, 6}}) {
        game.cell(cell.x, cell.y);
        // Each move is played out before the next is sent, until the scene waits for a tap or the
        // floor is cleared.
        game.waitUntil([&] { return floor.waitTap || floor.cleared; });
    }
    return log.frames;
}

void measureBossFloor(Report& report) {
    std::vector<double> costs;
    std::size_t drawCalls = 0;
    for (const auto& frame : steadied(bossFloorInPlay)) {
        costs.push_back(frame.milliseconds);
        // Draw calls are judged by the worst frame, whereas the time is judged by the median and
        // its worst is only a remark.
        drawCalls = std::max(drawCalls, frame.drawCalls);
    }
    report.atMost("A frame of floor 19, update and batching", 0.25, median(costs), "ms",
                  "median; the slowest " + figure(std::ranges::max(costs), "ms"));
    report.atMost("Draw calls in a frame of floor 19", 48, static_cast<double>(drawCalls), "");
}

/// On a floor where nothing else moves.
double framesToAnswerTouch() {
    host::Session game;
    game.start(floors::last);
    game.wait(1);
    // Takes any picture still due from the start, which the log would otherwise mistake for the
    // answer to the touch.
    game.runtime.nextFrame();
    FrameLog log(game);
    game.cell(6, 4);
    game.wait(1);
    // A change in the first logged frame gives 1. If none of 60 frames changed, find would return
    // the end and the result would be 61, which misses the target.
    return 1.0 + std::distance(log.frames.begin(),
                               std::ranges::find(log.frames, true, &FrameLog::Entry::changed));
}

double heapKibibytes() {
    const auto heap = mallinfo2();
    // The first count leaves out the large blocks that malloc maps separately, and the second adds
    // them.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

/// An attempt at each floor, its floor-start screen and its build included.
void attemptAllFloors(host::Session& game) {
    for (unsigned floor = 1; floor <= mapData::kFloors; ++floor) {
        game.start(floor, allItems());
        walkToKey(game);
        game.wait(2);
    }
    // The host's own notes are not the game's memory.
    game.unlocked = {};
}

void measureLongPlay(Report& report) {
    constexpr int kAttempts = 200;
    /// The allocator's own caches make the count waver by about this much.
    constexpr double kNoiseKibibytes = 64;
    host::Session game;
    // An unmeasured pass first, so that whatever is allocated once and kept belongs to the
    // baseline and does not count as growth.
    attemptAllFloors(game);
    const double heapBefore = heapKibibytes();
    // A sample is one pass over the floors, and the division turns attempts into passes: 20 floors
    // would make 10.
    const double speed = medianOf(kAttempts / mapData::kFloors, [&] {
        const std::int64_t began = game.runtime.milliseconds();
        const double cost = millisecondsOf([&] { attemptAllFloors(game); });
        // Game time over processor time: 5000 ms of play computed in 4 ms is a speed of 1250.
        return static_cast<double>(game.runtime.milliseconds() - began) / cost;
    });
    report.atLeast("Speed without drawing, over real time", 1000, speed, "×");
    // The heap is read after the passes are over and medianOf has freed its samples.
    report.atMost("Growth of the heap in 200 floor attempts", kNoiseKibibytes,
                  heapKibibytes() - heapBefore, "KiB");
}

}  // namespace

void measurePlay(Report& report) {
    report.atMost("Frames from a touch to a changed picture", 1, framesToAnswerTouch(), "");
    measureSlowestFrames(report);
    measureBossFloor(report);
    measureLongPlay(report);
}

}  // namespace bench
