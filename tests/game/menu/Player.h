/*
 * Extends the headless Session with the touches that carry a game from screen to screen, so menu
 * tests can begin where they need to. The steps build on each other: loseOn starts a floor, gives
 * up once for each life and closes the ad, and solveLastFloor expects the items that
 * startLastFloor hands out. Waiting goes by conditions where it can and by fixed times where a
 * screen needs a moment before it takes a touch.
 */
#pragma once

#include <gmock/gmock.h>

#include "game/gameMain/scene/scMain.h"
#include "host/headless/Session.h"

namespace velmor::menu_test {

using Names = std::vector<std::string>;

/// The game, with the sequences of touches that lead from one screen to another.
class Player : public host::Session {
public:
    using Session::Session;

    bool reaches(const std::string& wanted) {
        return waitUntil([&] { return screen() == wanted; });
    }

    // The floor screen is shown while cleared is still true from before, so the screen name alone
    // would come too early.
    bool reachesPlay() {
        return waitUntil([&] { return screen() == "floor" && !scene().cleared; });
    }

    bool hears(unsigned sound) const { return root.snd->isPlaying(sound); }

    /// As if so many games had been played before.
    void setPlayCount(unsigned count) { app.playCnt = count; }

    // A failed ASSERT leaves only the function it stands in, which must return void; the calling
    // test goes on.
    void newGame() {
        ASSERT_TRUE(reaches("title"));
        tap(160, 315);
        ASSERT_TRUE(reaches("start"));
        ASSERT_TRUE(reachesPlay());
    }

    void giveUp() {
        ASSERT_TRUE(reachesPlay());
        // Descriptions cover the floor and must be tapped away one by one before the menu can be
        // reached.
        while (scene().desc) {
            wait(1.1);
            tap(160, 240);
        }
        tap(300, 20);
        tap(160, 115);
        ASSERT_TRUE(waitUntil([&] { return screen() != "floor"; }));
    }

    void loseAllLives() {
        // The number of lives is copied first, because kokesi changes with each surrender.
        for (unsigned lives = root.kokesi; lives > 0; --lives) giveUp();
        ASSERT_EQ(screen(), "gameover");
    }

    void closeAd() {
        ASSERT_EQ(overlays(), Names{"ad"});
        // The ad has to stand for about three seconds before it is tapped away.
        wait(3.1);
        tap(160, 435);
        ASSERT_EQ(overlays(), Names{});
    }

    /// To a game-over screen that nothing covers.
    void loseOn(unsigned floor, const Names& items = {}) {
        start(floor, items);
        loseAllLives();
        closeAd();
    }

    void walkTo(int x, int y) {
        cell(x, y);
        // A walk can end on another screen, as at a hole, so waiting for input on the floor would
        // not be enough.
        waitUntil([&] { return screen() != "floor" || scene().waitTap; });
    }

    void use(Key item, int x, int y) {
        select(item);
        walkTo(x, y);
    }

    void startLastFloor() { start(20, {"sucubus", "redcl", "bluecl", "greencl"}); }

    // The order matters: she is freed first, picked up by a second walk to her cell, and set down
    // at (0, 4) before the three rods go on their pedestals.
    void solveLastFloor() {
        use(keys::sucubus, 0, 8);
        wait(2);
        walkTo(0, 8);
        wait(3);
        use(keys::nerith, 0, 4);
        use(keys::redcl, 2, 2);
        use(keys::bluecl, 2, 4);
        use(keys::greencl, 2, 6);
        walkTo(4, 4);
        ASSERT_TRUE(reaches("ending"));
    }
};

// Pixels must match exactly, so pictures should be taken at the same moment of any animation.
inline bool lookAlike(const rt::Bitmap& a, const rt::Bitmap& b) {
    return std::ranges::equal(a.pixels(), b.pixels());
}

}  // namespace velmor::menu_test
