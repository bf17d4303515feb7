/*
 * Checks what surrounds the floors: how the picture and the ads are fitted to a screen, how the
 * stored values survive restarts and parallel use, and what goes on while the game is inactive.
 * The storage cases give each Session a temporary folder and judge by the JSON file or by a later
 * Session on the same folder. The other cases need no folder of their own.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "game/gameMain/scene/scMain.h"
#include "host/headless/Session.h"
#include "support/files.h"
#include "support/storeReads.h"

namespace {

using namespace velmor;

TEST(ScreenFit, PlacesTheViewTheStripAndTheRectangleAd) {
    // The view keeps a 2 to 3 shape. On 1080 by 1920 it is 1620 high, the strip takes 168 at the
    // bottom, and the remaining 132 lie above the view. A screen with too little spare height gets
    // no strip. The ad is 300 by 250 at (10, 115) on a 320 by 480 view and is scaled with it, its
    // size rounded down: 250 * 1024 / 480 gives 533.
    const struct {
        rt::Size screen;
        rt::PixelRect view;
        int adHeight;
        rt::Rect ad;
    } cases[] = {
        {{1080, 1920}, {0, 132, 1080, 1620}, 168, {33.75, 388.125, 1012, 843}},
        {{480, 800}, {0, 5, 480, 720}, 75, {15, 172.5, 450, 375}},
        {{640, 1000}, {0, 0, 640, 960}, 0, {20, 230, 600, 500}},
        {{768, 1024}, {43, 0, 682, 1024}, 0, {21.3125, 115.0 * 1024 / 480, 639, 533}},
        {{320, 480}, {0, 0, 320, 480}, 0, {10, 115, 300, 250}},
        {{328, 500}, {0, 0, 328, 491}, 0, {10.25, 115.0 * 491 / 480, 307, 255}},
    };
    for (const auto& [screen, view, adHeight, ad] : cases) {
        const ScreenFit fit(screen);
        EXPECT_EQ(fit.view, view) << screen.width;
        EXPECT_EQ(fit.adHeight, adHeight) << screen.width;
        EXPECT_EQ(fit.rectangleAd(), ad) << screen.width;
    }
}

TEST(Document, WritesDefaultsOnAFirstRunAndReadsWhatLaterRunsStore) {
    const rt::TemporaryFolder data;
    {
        // The inner block ends this session before the next one opens, so the values can reach it
        // only through the folder.
        host::Session first({.dataFolder = data.path()});
        EXPECT_NE(readFile(data.path() / "velmor45.json").find("\"review\": false"),
                  std::string::npos);
        first.app.setSoValue(store::playCnt, 8U);
        first.app.setSoValue(store::review, true);
    }
    const host::Session second({.dataFolder = data.path()});
    EXPECT_EQ(second.app.playCnt, 8U);
    EXPECT_TRUE(second.app.isReviewed);
}

TEST(Document, TwoCopiesOnOneDataFolderNeverLeaveItsStoreBroken) {
    const rt::TemporaryFolder data;
    const auto store = data.path() / "velmor45.json";
    host::Session first({.dataFolder = data.path()}), second({.dataFolder = data.path()});
    // Counts the writers still at work, which tells the reading side how long to go on.
    std::atomic<int> playing = 2;
    const auto play = [&](host::Session& game) {
        // Both copies end on 200, so the final value is the same whichever writes last.
        for (unsigned count = 1; count <= 200; ++count) game.app.setSoValue(store::playCnt, count);
        --playing;
    };
    std::jthread one(play, std::ref(first)), two(play, std::ref(second));

    const int broken = brokenReadsWhile(store, playing);
    // The logs may be read only after both threads have ended.
    one.join();
    two.join();
    EXPECT_EQ(broken, 0);
    EXPECT_TRUE(first.host.logged.empty());
    EXPECT_TRUE(second.host.logged.empty());
    EXPECT_EQ(host::Session({.dataFolder = data.path()}).app.playCnt, 200U);
    // A leftover working file with another extension would fail here.
    for (const auto& entry : std::filesystem::directory_iterator(data.path())) {
        EXPECT_EQ(entry.path().extension(), ".json") << entry.path();
    }
}

TEST(Document, DeactivationStopsDrawingAndAnimationButNotTimers) {
    host::Session game;
    game.setActive(false);
    game.wait(4);
    // The opening gives way to the title after about three seconds, even though no frame is drawn.
    EXPECT_EQ(game.screen(), "title");
    EXPECT_EQ(game.runtime.nextFrame(), nullptr);

    game.start(1);
    game.cell(4, 6);
    game.setActive(false);
    game.wait(10);
    // Ten seconds would be ample for the walk to the key, but he moves only while the game is
    // active.
    EXPECT_FALSE(game.scene().gotKey);
    game.setActive(true);
    game.wait(3);
    EXPECT_TRUE(game.scene().gotKey);
}

}  // namespace
