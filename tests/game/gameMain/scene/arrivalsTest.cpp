/*
 * Plays taps on particular floors and checks what an arrival on a special cell does to lives, hit
 * points, treasures and the floor number. Each test starts a floor with chosen items, plays moves
 * through the fixture and then reads the game state. Several tests go on to a second attempt, to
 * see what a lost life leaves as it was.
 */
#include "game/gameMain/FloorTest.h"
#include "game/gameMain/gimmickManager.h"

namespace velmor {
namespace {

using Arrivals = FloorTest;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(Arrivals, TheDoorLeadsUpOnlyWithTheKey) {
    start(7);
    play({{0, 8}});
    EXPECT_TRUE(standsAt({0, 8}));

    // The suit changes the sound of the victory but not the way up, so both cases share their
    // checks.
    for (const bool inSuit : {false, true}) {
        start(1, {"puffsuit"});
        if (inSuit) select(keys::puffsuit);
        play({{6, 8}});  // The key lies on the way.
        EXPECT_TRUE(earned(keys::key));
        EXPECT_EQ(object(keys::door).currentMotion, motions::open);
        EXPECT_TRUE(playing(inSuit ? sounds::puffClear : sounds::floorClear));
        EXPECT_TRUE(waitUntil([&] { return root.floorNo == 2; }));
    }
}

TEST_F(Arrivals, AHoleDropsHimOneFloorAtNoCost) {
    start(17);
    play({{0, 2}});
    EXPECT_EQ(screen(), "fall");
    // The fall has a screen of its own, so the wait asks for the floor screen and for open input
    // before the landing cell is read.
    ASSERT_TRUE(waitUntil([&] { return screen() == "floor" && scene().waitTap; }));
    EXPECT_EQ(root.floorNo, 16u);
    EXPECT_EQ(root.kokesi, 3u);
    EXPECT_TRUE(standsAt({2, 4}));
}

TEST_F(Arrivals, AMushroomCosts150OrWithTheAntidoteSelected10) {
    // With the redshild he starts at 185, so 185 - 150 = 35, then 35 - 10 = 25; the bare 150 would
    // not survive the first mushroom.
    start(16, {"redshild", "potionofunlock"});
    play({{0, 0}});
    EXPECT_EQ(scene().hp, 35);
    EXPECT_TRUE(earned(keys::doku));
    play({keys::potionofunlock, {4, 4}, {2, 2}});
    EXPECT_EQ(scene().hp, 25);
}

TEST_F(Arrivals, TheDogIsTradedForTheFlower) {
    start(1);
    play({{2, 0}, closeHint, {6, 0}, {6, 4}});
    EXPECT_THAT(root.ownTreasure, ElementsAre("dog"));
    giveUp();
    ASSERT_TRUE(losesOneLife());
    EXPECT_FALSE(shown(keys::dog));

    start(2, {"dog"});
    begin({0, 6});
    EXPECT_TRUE(standsAt({4, 4})) << "she only asks for it";
    // The trade takes two arrivals on the same cell: the first hands over the dog, the second
    // picks up the flower.
    play({keys::dog, {0, 6}});
    EXPECT_THAT(root.ownTreasure, IsEmpty());
    EXPECT_EQ(object(keys::girl).currentMotion, motions::gotDog);
    EXPECT_TRUE(earned(keys::girl));
    play({{0, 6}});
    EXPECT_THAT(root.ownTreasure, ElementsAre("flower"));
    EXPECT_EQ(hero().originalItem, "flower");
}

TEST_F(Arrivals, TheFlagBehindTheOldManGivesOneLifeAGame) {
    const Moves burnHim{{2, 6}, keys::fireball, {4, 6}};
    start(7, {"fireball"});
    play(burnHim);
    play({{6, 4}});
    EXPECT_EQ(root.kokesi, 4u);
    EXPECT_TRUE(root.gimmick->specialFlag && earned(keys::specialflag));

    giveUp();
    ASSERT_TRUE(losesOneLife());
    play(burnHim);
    EXPECT_FALSE(shown(keys::jiji) || shown(keys::specialflag));
}

TEST_F(Arrivals, TheOpenedCageHidesHimForASecondAndGivesTheGoldMattock) {
    start(18, {"matokku", "target", "redshild"});
    play({keys::matokku, {6, 2}, {6, 4}, {6, 4}, {6, 6}, tapHero, tapHero, {0, 8}});
    EXPECT_TRUE(standsAt({0, 8})) << "shut, it is a cell like any other";
    play({{0, 6}, keys::target, {0, 8}, keys::redshild});
    EXPECT_EQ(object(keys::door2).currentMotion, motions::open);

    // Seconds count from this tap: 0.8 for the step and 1 in hiding make 1.8, and the look at 1.2
    // falls within the hiding.
    begin({0, 8});
    wait(1.2);
    EXPECT_FALSE(hero().body->visible);
    EXPECT_NEAR(secondsUntilInput(), 1.8, kTimingSlack);
    EXPECT_TRUE(hero().body->visible && root.carries(keys::goldmatock));
    EXPECT_TRUE(standsAt({0, 8}));
}

}  // namespace
}  // namespace velmor
