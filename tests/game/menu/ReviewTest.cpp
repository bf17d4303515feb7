/*
 * Checks the request for a review that appears over the game-over screen after the eighth game:
 * what it rewards, that it does not come back once accepted, and that it keeps touches from the
 * screen beneath.
 */
#include "game/menu/Player.h"
#include "runtime/storage/TemporaryFolder.h"

namespace velmor::menu_test {
namespace {

void loseTheEighthGame(Player& game) {
    // Starting a game adds one, which makes this the eighth.
    game.setPlayCount(7);
    game.newGame();
    game.loseAllLives();
}

TEST(Review, TheRewardComesOnceAndOutlastsARestart) {
    const rt::TemporaryFolder data;
    {
        Player game({.dataFolder = data.path()});
        loseTheEighthGame(game);
        ASSERT_EQ(game.overlays(), Names{"review"});
        game.tap(160, 320);
        // The request is already answered, so this touch must not open the store page a second
        // time.
        game.tap(160, 370);
        game.wait(10);
        EXPECT_EQ(game.overlays(), Names{});
        EXPECT_EQ(game.screen(), "gameover");
        EXPECT_EQ(game.host.opened, Names{game.root.settings.storePage});
        EXPECT_EQ(game.root.ownTreasure, Names{"rukamon"});
    }
    Player game({.dataFolder = data.path()});
    EXPECT_EQ(game.app.playCnt, 8u);
    // The count is set back to seven, so the request would be due again. The stored answer brings
    // the ad instead.
    loseTheEighthGame(game);
    EXPECT_EQ(game.root.ownTreasure, Names{"rukamon"});
    EXPECT_EQ(game.overlays(), Names{"ad"});
}

TEST(Review, ShieldsTheGameOverScreenUntilDismissed) {
    Player game;
    loseTheEighthGame(game);
    game.tap(160, 275);
    ASSERT_EQ(game.overlays(), Names{"review"});

    game.tap(160, 435);
    game.wait(10);
    EXPECT_EQ(game.overlays(), Names{});
    EXPECT_EQ(game.host.opened, Names{});
    EXPECT_FALSE(game.app.isReviewed);
    // The same touch had no effect under the request and now leads to the title.
    game.tap(160, 275);
    EXPECT_EQ(game.screen(), "title");
}

}  // namespace
}  // namespace velmor::menu_test
