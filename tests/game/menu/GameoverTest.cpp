/*
 * Covers the game-over screen and the post that can be shared from it or from the ending.
 * Player.loseOn brings a game to that screen with the ad already closed, and taps at given heights
 * then hit or miss its three bands. From top to bottom these lead to the title, continue the run
 * and share. Effects are read from the screen name, playCnt and host.opened, the list of opened
 * addresses.
 */
#include "game/menu/Player.h"

namespace velmor::menu_test {
namespace {

TEST(Gameover, BandsEndExactlyAtTheirEdges) {
    Player game;
    game.loseOn(2);
    const unsigned plays = game.app.playCnt;
    // Each height is one point outside a band: 329 and 381 miss what 330 and 380 hit below.
    for (const int y : {249, 301, 329, 381, 409, 461}) game.tap(160, y);
    EXPECT_EQ(game.screen(), "gameover");
    EXPECT_EQ(game.app.playCnt, plays);
    EXPECT_EQ(game.host.opened, Names{});

    // At x = 5 and 315 the bands still answer, so they span nearly the whole width. The title band
    // comes last because it leaves the screen.
    for (const int y : {410, 460}) game.tap(5, y);
    EXPECT_EQ(game.host.opened.size(), 2u);
    for (const int y : {330, 380}) game.tap(315, y);
    EXPECT_EQ(game.app.playCnt, plays + 2);
    game.tap(160, 300);
    EXPECT_EQ(game.screen(), "title");
}

TEST(Gameover, TheLastTwoFloorsHaveTheirOwnLament) {
    Player game;
    for (const auto& [floor, sound] : {std::pair{18u, 8u}, {19u, 103u}, {20u, 109u}}) {
        game.start(floor);
        // With one life left, a single surrender ends the game.
        game.root.kokesi = 1;
        game.loseAllLives();
        EXPECT_TRUE(game.hears(sound)) << floor;
        game.closeAd();
    }
}

TEST(Gameover, AContinueKeepsTheRunAndNoTouchReachesTheBandsBeneath) {
    Player game;
    game.loseOn(2, {"jetboots"});
    game.tap(160, 355);
    // Read after the tap, so the play that the continue itself adds is included and a later
    // increase would come from a stray touch.
    const unsigned plays = game.app.playCnt;
    const auto tapAllBands = [&] {
        for (const int y : {275, 355, 435}) game.tap(2, y);
    };

    // The finger goes down on the title band before the start screen appears and is lifted after
    // it. That release must not lead to the title.
    game.down(160, 275);
    ASSERT_TRUE(game.reaches("start"));
    game.up(160, 275);
    tapAllBands();
    EXPECT_EQ(game.screen(), "start");
    ASSERT_TRUE(game.reachesPlay());
    tapAllBands();

    EXPECT_EQ(game.screen(), "floor");
    EXPECT_EQ(game.app.playCnt, plays);
    EXPECT_EQ(game.host.opened, Names{});
    EXPECT_EQ(game.root.floorNo, 2u);
    // The continued run has two lives, although the last one had been lost.
    EXPECT_EQ(game.root.kokesi, 2u);
    EXPECT_EQ(game.root.ownTreasure, Names{"jetboots"});
}

// Replaces just the two addresses that go into a post, so the expected text does not depend on the
// built-in settings.
Settings withPlainAddresses() {
    Settings settings = Settings::builtIn();
    settings.sharePage = "https://posts.test/share";
    settings.storeLink = "https://store.test/?id=a&b";
    return settings;
}

// The caller passes the outcome already percent-encoded, as it is inserted unchanged. The store
// link is appended as it stands, its own & included.
std::string shareAddress(const std::string& outcome, unsigned percent) {
    return "https://posts.test/share?text=" + outcome +
           "%20%E3%82%AE%E3%83%9F%E3%83%83%E3%82%AF%E5%87%BA%E7%8F%BE%E7%8E%87%EF%BC%9A" +
           std::to_string(percent) +
           "%25%20%20%5B%E3%83%9F%E3%83%AB%E3%83%80%E3%83%8A%E3%82%B9%5D"
           "%20%23%E3%82%BD%E3%83%AC%E3%83%B3%E3%82%BF"
           "%20%23%E3%83%B4%E3%82%A7%E3%83%AB%E3%83%A2%E3%82%A2%20&url=https://store.test/?id=a&b";
}

TEST(SharePost, OfAGameOver) {
    Player game({}, withPlainAddresses());
    game.loseOn(7, {"matokku", "jetboots", "target", "merrowin", "sao", "puffsuit", "redshild"});
    game.tap(160, 435);
    EXPECT_EQ(game.host.opened, Names{shareAddress("%E3%83%95%E3%83%AD%E3%82%A2%3A7F", 23)});
}

TEST(SharePost, OfTheEndingGoesByWhereTheFingerIsLifted) {
    Player game({}, withPlainAddresses());
    game.startLastFloor();
    game.solveLastFloor();
    // A press on the share band that is lifted at height 100 opens nothing; the opposite order
    // shares.
    game.down(160, 435);
    game.up(160, 100);
    EXPECT_EQ(game.host.opened, Names{});

    game.down(160, 100);
    game.up(160, 435);
    const std::string victory =
        "%E3%83%B4%E3%82%A7%E3%83%AB%E3%83%A2%E3%82%A2%E3%82%92%E5%80%92%E3%81%97"
        "%E3%82%BC%E3%83%95%E3%82%A1%E3%82%92%E6%95%91%E5%87%BA%EF%BC%81";
    EXPECT_EQ(game.host.opened, Names{shareAddress(victory, 20)});
}

}  // namespace
}  // namespace velmor::menu_test
