/*
 * Tests the game services that keep achievements in a local file and show them in a view driven by
 * touch. The fixture opens them on a temporary folder, and restart() opens them again on the same
 * folder, as a later run of the game would. Answers arrive as events while the runtime runs, so
 * tests let time pass with runFor before they look. Unlocks are judged by counting the quads
 * drawn, and set-aside files by name and contents.
 */
#include "runtime/services/LocalGameServices.h"

#include <gmock/gmock.h>

#include "runtime/services/AchievementsView.h"
#include "runtime/storage/TemporaryFolder.h"
#include "support/FakeHost.h"
#include "support/files.h"

namespace {

using Event = rt::GameServices::Event;

class LocalGameServicesTest : public testing::Test {
protected:
    LocalGameServicesTest() {
        // The folder must be set before restart(), which opens the services on it.
        host.folder = folder.path();
        restart();
    }

    void restart() {
        std::vector<rt::Achievement> achievements;
        for (int i = 0; i < 30; ++i) achievements.push_back({"id" + std::to_string(i), "題"});
        // The new services are opened before the assignment destroys the old ones, so both exist
        // for a moment.
        services = host.openGameServices(runtime, achievements);
        services->events.connect(life.bind([this](Event event) { events.push_back(event); }));
    }

    /// What the view draws, as a count of quads; a medal adds its tick.
    std::size_t quadsOfView() {
        services->showAchievements();
        runtime.screen.compose();
        // Four vertices make one quad.
        return runtime.screen.frame().stage.vertices.size() / 4;
    }

    void drag(rt::Point from, rt::Point to) {
        runtime.touch(rt::TouchPhase::Began, from);
        runtime.touch(rt::TouchPhase::Moved, to);
        // Time passes both before the finger lifts and after, so that a page turn can finish
        // before the test reads the page.
        runFor(runtime, 0.2);
        runtime.touch(rt::TouchPhase::Ended, to);
        runFor(runtime, 0.5);
    }
    // A tap is a drag of no length, so it sends a Moved as well.
    void tap(rt::Point at) { drag(at, at); }

    rt::TemporaryFolder folder;
    FakeHost host;
    rt::Runtime runtime{host, 1};
    std::unique_ptr<rt::GameServices> services;
    std::vector<Event> events;
    // Declared last and so destroyed first, while the events and the services that its handlers
    // use still exist.
    rt::Lifetime life;
};

TEST_F(LocalGameServicesTest, AnswersWithLaterEvents) {
    services->signIn();
    services->unlock("id1");
    // The ids run from id0 to id29, so this one is unknown and its request fails.
    services->unlock("stranger");
    services->signOut();
    EXPECT_TRUE(events.empty());
    runFor(runtime, 0.1);
    EXPECT_THAT(events, testing::ElementsAre(Event::SignInSucceeded, Event::RequestSucceeded,
                                             Event::RequestFailed, Event::SignedOut));
}

TEST_F(LocalGameServicesTest, MarksWhatAnEarlierRunUnlockedUnlessItsFileIsUnreadable) {
    const std::size_t unmarked = quadsOfView();
    // Unlocking id1 twice adds one tick, so three calls make two.
    for (const char* id : {"id1", "id4", "id1"}) services->unlock(id);
    restart();
    EXPECT_EQ(quadsOfView(), unmarked + 2);

    // One value that is no boolean condemns the whole file, so the good id1 is lost with it.
    writeFile(folder.path() / "achievements.json", R"({"values": {"id1": true, "id4": 3}})");
    restart();
    EXPECT_EQ(quadsOfView(), unmarked);
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "achievements.json.unreadable-1"));
}

TEST_F(LocalGameServicesTest, SetsAsideAFileOfAnotherShapeAndKeepsUnlockingAfresh) {
    const std::size_t unmarked = quadsOfView();
    const auto file = folder.path() / "achievements.json";
    // The host is kept between rounds, so the log count and the number of the set-aside file rise
    // together. The second round's count also shows that the restart after the unlock logged
    // nothing.
    for (std::size_t number = 1; const std::string contents : {"{}", R"({"id1": true})"}) {
        SCOPED_TRACE(contents);
        writeFile(file, contents);
        restart();
        EXPECT_EQ(quadsOfView(), unmarked);
        EXPECT_EQ(host.logged.size(), number);
        EXPECT_EQ(readFile(file.string() + ".unreadable-" + std::to_string(number++)), contents);

        services->unlock("id4");
        restart();
        EXPECT_EQ(quadsOfView(), unmarked + 1);
    }
}

TEST_F(LocalGameServicesTest, ViewTurnsPagesAndTakesEveryTouchUntilItIsClosed) {
    int reachedGame = 0;
    runtime.screen.stage.touched.connect(life.bind([&](rt::Touch) { ++reachedGame; }));
    services->showAchievements();
    // The view leaves the dialogs at the closing tap, so this reference is read only before it.
    const auto& view = dynamic_cast<rt::AchievementsView&>(*runtime.screen.dialogs.children()[0]);

    drag({280, 200}, {40, 200});
    EXPECT_EQ(view.pageIndex(), 1);
    // The tap on the right goes forward and wraps from page 2 to 0; the one on the left goes back
    // and wraps from 0 to 2.
    tap({276, 454});
    EXPECT_EQ(view.pageIndex(), 2);
    tap({276, 454});
    EXPECT_EQ(view.pageIndex(), 0);
    tap({44, 454});
    EXPECT_EQ(view.pageIndex(), 2);
    // Even a touch beyond the screen's left edge must not reach the game.
    tap({-20, 100});

    tap({276, 24});
    EXPECT_TRUE(runtime.screen.dialogs.children().empty());
    EXPECT_THAT(events, testing::ElementsAre(Event::AchievementsDismissed));
    EXPECT_EQ(reachedGame, 0);
}

}  // namespace
