/*
 * Uses each carried weapon on real floors and checks how long input stays shut, what is left on
 * the board and which achievements are unlocked. A test opens a floor with the weapon among the
 * items, walks into position, selects it and aims with a tap. Where chance matters, the random
 * source is fixed before start, since a floor draws its answers when an attempt opens. Timed shots
 * go through begin instead of play, which would wait past the moment to be measured.
 */
#include "game/gameMain/FloorTest.h"

namespace velmor {
namespace {

using testing::ElementsAre;

class Weapons : public FloorTest {
protected:
    bool hasCrater(Cell cell) const {
        const Chara& marker = *scene().wall.ground[cell];
        return marker.visible && marker.currentMotion == motions::bombed;
    }
    /// Leaves him on (4, 6) of floor 9, beside the monster's hole.
    void approachMonster() {
        // This opens the floor anew, so a test can call it twice and try a second approach from
        // the beginning.
        start(9, {"matokku", "sao", "puffsuit"});
        play({{4, 2}, keys::matokku, {4, 4}, {4, 6}});
    }
};

TEST_F(Weapons, TheFireballHitsSoonerTheNearerItsPreyIs) {
    struct Throw {
        unsigned floor;
        Moves approach;
        Cell aim;
        Key prey;
        double seconds;
    };
    const Throw throws[] = {
        {14, {{0, 6}}, {6, 6}, keys::imomusi, 0.2},
        {14, {{2, 4}, Down}, {0, 0}, keys::imomusi, 0.2},  // The way he faces, through a wall.
        {7, {{2, 6}}, {4, 6}, keys::jiji, 0.4},
        {7, {{0, 4}}, {2, 4}, keys::jiji, 0.7},  // At his head.
    };
    for (const auto& [floor, approach, aim, prey, seconds] : throws) {
        SCOPED_TRACE(testing::PrintToString(aim));
        runtime.random.fix(0.25);
        start(floor, {"fireball"});
        play(approach);
        // Selected only after the approach, because with the fireball in hand a tap throws it
        // instead of starting a walk.
        select(keys::fireball);
        begin(aim);
        EXPECT_NEAR(secondsUntilInput(), seconds, kTimingSlack);
        // Neither the prey nor a dummy may stay visible. The kill reveals specialflag on floor 7
        // and treasure2 on floor 14.
        EXPECT_FALSE(shown(prey) || shown(keys::dummy) || shown(keys::dummy2));
        EXPECT_TRUE(earned(prey) && shown(floor == 7 ? keys::specialflag : keys::treasure2));
    }
}

TEST_F(Weapons, TheFireballIsThrownOnceEvenIfItMisses) {
    start(14, {"fireball"});
    select(keys::fireball);
    begin({0, 0});
    EXPECT_EQ(hero().nowDirection, Up);
    // A miss keeps input shut for a full second, longer than any of the hits timed above, which
    // take 0.2 to 0.7.
    EXPECT_NEAR(secondsUntilInput(), 1, kTimingSlack);
    // A turn would have taken the wisp from (2, 2) to (4, 2), its first step in the wisp test.
    EXPECT_EQ(object(keys::bluewow).cell(), (Cell{2, 2})) << "it costs no turn";
    // The fireball is gone from his hand although it missed, so this tap is a walk again.
    play({{0, 6}});
    EXPECT_TRUE(standsAt({0, 6}) && shown(keys::imomusi));
}

TEST_F(Weapons, TheZapperSpendsEveryTapAndDestroysOnlyGroundObjects) {
    runtime.random.fix(0);
    start(6, {"target"});
    // One selection serves all four taps. The zapper stays in hand after each, so even the tap on
    // his own cell is spent as a shot and he does not leave (0, 8).
    play({keys::target, {0, 4}, {6, 8}, tapHero, {2, 2}});
    EXPECT_TRUE(standsAt({0, 8}));
    EXPECT_FALSE(hasCrater({0, 4}) || hasCrater({6, 8}));
    EXPECT_TRUE(shown(keys::greenslime));
    EXPECT_TRUE(hasCrater({2, 2}) && !shown(keys::yelvin) && earned(keys::yelvin));
}

TEST_F(Weapons, TheZapperRaisesAHiddenTowerAndThenDestroysIt) {
    start(20, {"target", "redshild"});
    // The first shot only raises the tower. The shield is selected so that the next tap on the
    // same cell is a walk and not a second shot, and the walk stops one cell short, on (6, 6).
    play({keys::target, {6, 8}, keys::redshild, {6, 8}});
    EXPECT_TRUE(shown(keys::tavi) && !hasCrater({6, 8}));
    EXPECT_TRUE(standsAt({6, 6})) << "it is in his way";
    play({keys::target, {6, 8}});
    EXPECT_TRUE(!shown(keys::tavi) && hasCrater({6, 8}) && earned(keys::tavi));
}

TEST_F(Weapons, TheBlasterShootsOnlyFlyersWhateverLiesBetween) {
    start(11, {"merrowin"});
    select(keys::merrowin);
    begin({6, 8});
    EXPECT_NEAR(secondsUntilInput(), 0.5, kTimingSlack);
    play({{2, 0}});
    EXPECT_TRUE(shown(keys::greenslime) && shown(keys::pelmix) && !shown(keys::harvel));
    // The whole list is compared, so an achievement for anything else that was hit would fail here
    // too.
    EXPECT_THAT(unlocked, ElementsAre("harvel"));

    start(15, {"merrowin"});
    play({keys::merrowin, {2, 2}});
    EXPECT_FALSE(shown(keys::welko) || earned(keys::welko));
}

TEST_F(Weapons, AnswersAreDrawnAnewForEachAttempt) {
    runtime.random.fix(0.5);
    start(11);
    EXPECT_THAT(scene().effect.flagBlasterKind, ElementsAre("fandrel", "harvel", "pelmix"));
    start(6);
    EXPECT_THAT(scene().effect.flagBlasterKind, ElementsAre("pinderel"));
    // The new draw leaves the running attempt alone. It takes effect when the floor opens again
    // after the lost life, where 0.99 gives ambrex in place of the pinderel drawn at 0.5.
    runtime.random.fix(0.99);
    giveUp();
    ASSERT_TRUE(losesOneLife());
    EXPECT_THAT(scene().effect.flagBlasterKind, ElementsAre("ambrex"));
}

TEST_F(Weapons, ThePumpBurstsWhatItReachesAndHoldsInputUntilTheBangEnds) {
    start(13, {"puffsuit"});
    play({{2, 8}, keys::puffsuit});
    // Taken before the shot, so that the same object can be examined after it has stopped being
    // alive.
    const Chara& prey = *scene().getChara({6, 8});
    begin({6, 8});
    // Used only as a wait. It stops at the moment of death, when the prey is still drawn, the bang
    // is heard and input is shut; the next wait runs to the end of all three.
    secondsUntil([&] { return !prey.alive; });
    EXPECT_TRUE(prey.visible && playing(sounds::burst) && !scene().waitTap);
    secondsUntilInput();
    EXPECT_FALSE(prey.visible || playing(sounds::burst) || playing(sounds::pumping));
    EXPECT_TRUE(standsAt({2, 8}) && earned(keys::blommet));
}

TEST_F(Weapons, ThePumpFiresSidewaysOnlyAndNotThroughWalls) {
    start(1, {"puffsuit"});
    play({{2, 2}, keys::puffsuit});
    // Facing up he fires to the right, and facing down to the left. Either way the shot hits
    // nothing and input is back after 0.2 seconds.
    for (const auto& [facing, fired] : {std::pair{Up, Right}, {Down, Left}}) {
        play({facing});
        begin(tapHero);
        EXPECT_EQ(hero().nowDirection, fired);
        EXPECT_NEAR(secondsUntilInput(), 0.2, kTimingSlack);
    }
    play({{0, 2}});
    EXPECT_TRUE(dying()) << "a tap on the slime behind the wall is a walk, without a sword";
}

TEST_F(Weapons, ThePumpBurstsCastingSlimesToo) {
    start(4, {"puffsuit"});
    play({{2, 8}, keys::puffsuit, {6, 8}});
    EXPECT_TRUE(standsAt({2, 8}) && earned(keys::redslime));
}

TEST_F(Weapons, TheRodBringsTheMonsterOutOfItsHoleOnce) {
    approachMonster();
    play({keys::sao, {6, 6}});
    EXPECT_TRUE(object(keys::anamon).appear && shown(keys::anamon));
    EXPECT_TRUE(standsAt({4, 6}));
    // The rod has done its work, so the same tap now sends him at the monster. He earns it and
    // falls, and settle returns because the screen is no longer the floor.
    play({{6, 6}});
    EXPECT_TRUE(earned(keys::anamon)) << "the second tap is an attack";
    EXPECT_EQ(screen(), "fall");
}

TEST_F(Weapons, TheRodWaitsTwoSecondsAtAnEmptyHoleBesideHim) {
    start(9, {"sao"});
    // With the rod selected, taps on cells without a hole beside him are still walks. From (4, 2)
    // the hole on (6, 2) is the next cell to the right, which makes the tap a cast.
    play({keys::sao, {4, 0}, {4, 2}});
    begin({6, 2});
    EXPECT_EQ(hero().nowDirection, Right);
    EXPECT_NEAR(secondsUntilInput(), 2, kTimingSlack);

    start(17, {"sao"});
    play({keys::sao, {0, 2}});
    EXPECT_EQ(screen(), "fall") << "no cast upwards";
}

TEST_F(Weapons, AMonsterInItsHoleIsPumpedOnlyByAShotFromTheHerosOwnCell) {
    approachMonster();
    // He turns towards the hole and fires by a tap on himself. A tap on the hole, as in the second
    // half, makes him walk in and fall.
    play({keys::puffsuit, Right, tapHero});
    EXPECT_FALSE(object(keys::anamon).alive);

    approachMonster();
    play({keys::puffsuit, {6, 6}});
    EXPECT_EQ(screen(), "fall");
}

}  // namespace
}  // namespace velmor
