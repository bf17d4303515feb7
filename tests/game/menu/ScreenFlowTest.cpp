/*
 * Follows a game across its screens: opening, title, floor start, play, fall, game over and
 * ending. Timed changes are checked just before and just after they are due, other waits go
 * through Player's conditions. Where the whole look of a screen matters, a picture is kept and
 * compared with a later one, which reveals anything an earlier visit has left behind.
 */
#include "game/menu/Player.h"
#include "game/menu/scStart.h"
#include "game/menu/title/scTitle.h"
#include "runtime/ui/Navigator.h"

namespace velmor::menu_test {
namespace {

TEST(ScreenFlow, FromTheOpeningIntoPlay) {
    Player game;
    // 2.9 and then 3.1 seconds enclose the change, which is due after three.
    game.wait(2.9);
    EXPECT_EQ(game.screen(), "opening");
    game.wait(0.2);
    ASSERT_EQ(game.screen(), "title");

    game.tap(160, 315);
    // The title still shows after the first tap, but a second one must not count another game.
    game.tap(160, 315);
    EXPECT_EQ(game.app.playCnt, 1u);
    EXPECT_TRUE(game.hears(sounds::credit));

    ASSERT_TRUE(game.reaches("start"));
    game.wait(2.9);
    EXPECT_EQ(game.screen(), "start");
    game.wait(0.15);
    ASSERT_EQ(game.screen(), "floor");
    // The floor is on screen but not yet in play; reachesPlay waits for the rest.
    EXPECT_TRUE(game.scene().cleared);
    EXPECT_TRUE(game.reachesPlay());
}

TEST(ScreenFlow, AClearedFloorLeadsToTheNext) {
    Player game;
    game.start(6);
    game.walkTo(4, 0);
    game.walkTo(0, 0);
    ASSERT_TRUE(game.reaches("start"));
    EXPECT_EQ(game.root.start->txtFloor->text(), "7");
    EXPECT_TRUE(game.reachesPlay());
}

TEST(ScreenFlow, AHoleLeadsToTheFloorBelow) {
    Player game;
    game.start(9);
    game.walkTo(6, 2);
    ASSERT_TRUE(game.reaches("fall"));
    // The sound is due two seconds into the fall: silent at 1.9, heard at 2.1.
    game.wait(1.9);
    EXPECT_FALSE(game.hears(sounds::fool));
    game.wait(0.2);
    EXPECT_TRUE(game.hears(sounds::fool));

    ASSERT_TRUE(game.reaches("start"));
    EXPECT_EQ(game.root.start->txtFloor->text(), "8");
    EXPECT_TRUE(game.root.fallStart);
    // Falling costs no life.
    EXPECT_EQ(game.root.kokesi, 3u);
    ASSERT_TRUE(game.reachesPlay());
    EXPECT_EQ(game.root.kel->body->rotation, 0);
}

TEST(ScreenFlow, TheFloorStartShowsTheLivesLeft) {
    Player game;
    game.start(2);
    game.root.kokesi = 7;
    // From seven lives the first surrender leaves six, the second five. Both show five icons, the
    // most there is room for; after that icons and lives agree.
    for (const int icons : {5, 5, 4, 3, 2, 1}) {
        game.giveUp();
        ASSERT_EQ(game.screen(), "start");
        // The icons are told from the other children by their row at y = 432.
        const auto isShownIcon = [](auto* child) { return child->visible && child->y == 432; };
        EXPECT_EQ(std::ranges::count_if(game.root.start->children(), isShownIcon), icons);
        EXPECT_EQ(game.root.start->txtFloor->text(), "2");
    }
}

TEST(ScreenFlow, ASecondGameLooksLikeTheFirst) {
    Player game;
    ASSERT_TRUE(game.reaches("title"));
    const rt::Bitmap title = game.picture();
    game.newGame();
    game.loseAllLives();
    game.closeAd();
    const rt::Bitmap gameOver = game.picture();

    game.loseOn(7, {"matokku", "sao"});
    // A different loss has to look different, or the comparisons below would prove nothing.
    EXPECT_FALSE(lookAlike(game.picture(), gameOver));
    game.tap(160, 275);
    EXPECT_TRUE(lookAlike(game.picture(), title));

    game.newGame();
    game.loseAllLives();
    game.closeAd();
    EXPECT_TRUE(lookAlike(game.picture(), gameOver));
}

TEST(ScreenFlow, TheEndingBobsAndLeadsToTheTitleEveryTime) {
    Player game;
    for (int visit = 0; visit < 2; ++visit) {
        game.startLastFloor();
        game.solveLastFloor();
        EXPECT_TRUE(game.hears(sounds::endingMusic));
        // The pictures are taken at 0.25, 0.75 and 1.25 seconds. Half a second apart they differ,
        // a full second apart they match, as for a movement that repeats each second.
        game.wait(0.25);
        const rt::Bitmap before = game.picture();
        game.wait(0.5);
        EXPECT_FALSE(lookAlike(game.picture(), before));
        game.wait(0.5);
        EXPECT_TRUE(lookAlike(game.picture(), before));

        // The title comes at the press. Lifting the finger at the height of the ending's share
        // band must then open nothing.
        game.down(160, 365);
        EXPECT_EQ(game.screen(), "title");
        game.up(160, 435);
        EXPECT_EQ(game.host.opened, Names{});
    }
}

TEST(ScreenFlow, BackLeavesTheSettingsPanel) {
    Player game;
    ASSERT_TRUE(game.reaches("title"));
    const rt::Bitmap title = game.picture();
    game.root.ttl->navi->pushScreen("settings");
    // Lets the slide finish, since a picture taken during it would differ in any case.
    game.wait(1);
    EXPECT_FALSE(lookAlike(game.picture(), title));
    game.tap(30, 24);
    game.wait(1);
    EXPECT_TRUE(lookAlike(game.picture(), title));
}

}  // namespace
}  // namespace velmor::menu_test
