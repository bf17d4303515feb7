/*
 * Fights the boss of floor 19 through its six forms and checks how each falls, what it costs and
 * when input opens again. The fixture's helpers build on one another, each replaying the floor
 * from its start up to a known position, from which a test goes on with a few moves of its own.
 * Spells and appearances depend on the count of turns, so an added or removed move in an early
 * helper shifts what the later tests meet.
 */
#include "game/gameMain/FloorTest.h"

namespace velmor {
namespace {

class BossChain : public FloorTest {
protected:
    /// With 360 hit points, and 0.4 seconds to a step.
    void fellForm1() {
        start(19,
              {"goldmatock", "rubemace", "makimono", "potionofpower", "puffsuit", "jetboots",
               "hyperhelmet", "hyperarmor", "redshild", "blueshield", "dragonsword", "exculiver"});
        // Where a wall is in the way, the first tap with the mattock opens it and the second walks
        // through, hence the repeated cells here and in the later helpers.
        play({{2, 2}, {2, 4}, keys::goldmatock, {2, 6}, {2, 6}});
    }
    /// Leaves him on (0, 6), below a double that has just appeared.
    void awaitDoubles() {
        fellForm1();
        play({{0, 6}, Right, tapHero});
    }
    /// Leaves him on (2, 4), beside the dragon.
    void fellForm3() {
        awaitDoubles();
        play({{0, 4}, {0, 2}, {0, 2}, {0, 0}, {2, 0}, {2, 0}, {2, 2}, {0, 0}, {2, 0}});
        play({{2, 2}, {2, 4}});
    }
    /// Leaves him on (4, 4). Form 5 is on (2, 6) and will go round by (2, 4), (2, 2), (0, 2),
    /// (0, 4) and (0, 6); the wizards cast in the next turn, then in the fourth and the fifth.
    void fellForm4() {
        fellForm3();
        play({keys::rubemace, {4, 4}, Up});
    }
    /// Leaves him on (0, 6), healed, with form 6 on (2, 4).
    void fellForm5() {
        fellForm4();
        play({tapHero, tapHero, {2, 4}, tapHero, {2, 6}, {0, 6}, keys::potionofpower, tapHero});
    }
    /// Returns as soon as input opens, while form 5 is still stepping.
    void hurry(const Move& move) {
        begin(move);
        secondsUntilInput();
    }
};

TEST_F(BossChain, EachFormBringsTheNext) {
    fellForm1();
    EXPECT_EQ(scene().hp, 360 - 80);
    // Both doubles live from now on although velmor3 is still out of sight, so being alive and
    // being shown are checked apart.
    EXPECT_TRUE(object(keys::velmor2).alive && object(keys::velmor3).alive);
    EXPECT_FALSE(shown(keys::velmor1) || shown(keys::velmor3));

    fellForm3();
    EXPECT_TRUE(shown(keys::velmor4));
    EXPECT_FALSE(object(keys::velmor2).alive || object(keys::velmor3).alive);
    play({keys::rubemace, {4, 4}});
    EXPECT_TRUE(shown(keys::velmor5) && !shown(keys::velmor4));
    EXPECT_TRUE(standsAt({4, 4}));
}

TEST_F(BossChain, TheSwordPassesThroughADoubleWhichKillsAnyoneUnarmed) {
    awaitDoubles();
    play({{0, 4}});
    EXPECT_TRUE(standsAt({0, 4}));
    EXPECT_TRUE(scene().getChara({0, 4}, false)->alive);

    awaitDoubles();
    // Selecting the puffsuit puts the sword away, which makes the same step from the same position
    // deadly.
    play({keys::puffsuit, {0, 4}});
    EXPECT_TRUE(dying());
}

TEST_F(BossChain, TheDragonKillsHimWithoutTheMaceSelected) {
    fellForm3();
    // The same move as in fellForm4, which selects the rubemace first and fells the dragon with
    // it.
    play({{4, 4}});
    EXPECT_TRUE(dying() && shown(keys::velmor4));
}

TEST_F(BossChain, Form5KillsAHeroWhomItCatchesSheathed) {
    fellForm4();
    // There is no tap on the hero beforehand, so the sword is not out. The step to (2, 4) takes
    // 0.4 seconds and he is caught 0.14 later.
    begin({2, 4});
    EXPECT_NEAR(secondsUntilDeath(), 0.4 + 0.14, kTimingSlack);
}

TEST_F(BossChain, TheTransformationTakes14SecondsAndNoTap) {
    fellForm4();
    play({tapHero});
    begin({2, 4});
    const double felled = secondsUntil([&] { return earned(keys::velmor); });
    // At 20 an exchange with the last one free, 240 hit points mean twelve paid exchanges and a
    // thirteenth that fells form 5.
    EXPECT_EQ(scene().hp, 280 - 240);
    EXPECT_FALSE(playing(sounds::bossMusic));

    // The seconds run from the last begun move, so the moment of the fall is taken off to measure
    // the transformation alone.
    const auto since = [&](const std::function<bool()>& done) {
        return secondsUntil(done) - felled;
    };
    const auto shows = [&](Key motion) {
        return [&, motion] { return object(keys::velmor5).currentMotion == motion; };
    };
    EXPECT_NEAR(since(shows(motions::dead)), 3, kTimingSlack);
    EXPECT_NEAR(since(shows(motions::change)), 6, kTimingSlack);
    EXPECT_NEAR(since([&] { return shown(keys::velmor6); }), 11, kTimingSlack);
    // Comes between the 11th and the 14th second, while input is shut; that he still stands on (2,
    // 4) afterwards shows it was ignored.
    cell(2, 2);
    EXPECT_NEAR(since([&] { return scene().waitTap; }), 14, kTimingSlack);

    EXPECT_TRUE(standsAt({2, 4}));
    EXPECT_FALSE(hero().nowSword || shown(keys::velmor5));
    EXPECT_TRUE(playing(sounds::bossMusic));
    EXPECT_EQ(object(keys::velmor6).cell(), (Cell{4, 2})) << "out of his row and his column";
}

TEST_F(BossChain, AMeleeThatForm5BeginsTakesTheTurnOver) {
    fellForm4();
    begin({2, 6});  // It meets him halfway.
    // The first loss of hit points marks the first exchange, so the direction is read while the
    // melee is still going on.
    EXPECT_TRUE(waitUntil([&] { return scene().hp < 280; }));
    EXPECT_EQ(hero().nowDirection, Left);
    wait(2);
    EXPECT_TRUE(shown(keys::wizard)) << "the casters still act";
    EXPECT_TRUE(hero().nowSword);
    settle();
    EXPECT_TRUE(standsAt({2, 4}));
    EXPECT_EQ(scene().hp, 40);
}

TEST_F(BossChain, TheEndOfABossSpellLeavesAVolleyAndAStepAlone) {
    fellForm4();
    hurry(tapHero);
    EXPECT_TRUE(playing(sounds::shield)) << "input opens only when the wizard's spell has landed";

    hurry(tapHero);
    begin({2, 4});
    // Exactly one step: the end of the spell may neither open input early nor hold it back.
    EXPECT_NEAR(secondsUntilInput(), 0.4, kTimingSlack);
}

TEST_F(BossChain, TheEndOfABossSpellLeavesAMeleeAlone) {
    fellForm4();
    play({tapHero, tapHero, {2, 4}, tapHero, tapHero, keys::makimono});
    hurry(tapHero);
    begin({2, 6});
    // The melee lasts 8.4 steps of 0.4, or 3.36 seconds, and the transformation adds 14, 17.36 in
    // all. The whirlwind cuts the thirteen exchanges to nine, eight of them paid: 8 * 20 = 160.
    EXPECT_NEAR(secondsUntilInput(), 8.4 * 0.4 + 14, kTimingSlack) << "nine exchanges";
    EXPECT_EQ(scene().hp, 280 - 160);
    EXPECT_TRUE(standsAt({2, 6}));
    EXPECT_EQ(object(keys::velmor6).cell(), (Cell{4, 4}));
}

TEST_F(BossChain, Form5sSpellShutsInputWhileItFliesAndEndsAWalk) {
    fellForm4();
    play({tapHero});
    hurry(tapHero);
    // Input has just opened, so it must be seen to shut again before the next tap, or that tap
    // would not meet the spell.
    ASSERT_TRUE(waitUntil([&] { return !scene().waitTap; }, 0.3));
    play({{2, 0}});  // Taken up when the spell has ended, and cut short by the next.
    EXPECT_TRUE(standsAt({2, 2}));
}

TEST_F(BossChain, Form6CastsFourWays) {
    fellForm5();
    play({{0, 4}});
    EXPECT_TRUE(dying());
    // The projection counts the spells still alive when he dies; just one may be left.
    EXPECT_EQ(std::ranges::count(scene().magician.spell, true, &Chara::alive), 1);
}

TEST_F(BossChain, Form6FallsToTheWhirlwindAndLeavesTheKey) {
    fellForm5();
    play({keys::makimono, tapHero});
    EXPECT_EQ(hero().cntTornesk, 2) << "the end of its spells counts as a turn of an idle hero";
    play({{2, 6}});
    begin({2, 4});
    // Stops at the moment the key appears, which comes before the end of the last exchange, so
    // that shut input can be seen in between.
    secondsUntil([&] { return shown(keys::key); });
    EXPECT_FALSE(scene().waitTap) << "the exchange is still under way";
    settle();
    // The potion in fellForm5 had brought him back to 360, so 100 are left.
    EXPECT_EQ(scene().hp, 360 - 260);
    EXPECT_TRUE(standsAt({2, 6}));
    EXPECT_EQ(object(keys::key).cell(), (Cell{2, 4}));
    EXPECT_TRUE(earned(keys::velmor6) && !shown(keys::velmor6));
}

TEST_F(BossChain, Form6BurstsAndLeavesTheKey) {
    fellForm4();
    play({tapHero, tapHero, {2, 2}, {2, 4}, {2, 2}, Down, tapHero, {0, 2}, {2, 2}});
    play({{4, 4}, keys::puffsuit, {4, 4}});
    EXPECT_TRUE(standsAt({2, 4}));
    EXPECT_TRUE(earned(keys::velmor6) && !playing(sounds::bossMusic));
    // The key lies on the cell where the form burst, while he himself is still on (2, 4).
    EXPECT_EQ(scene().getChara({4, 4}), scene().key);
}

}  // namespace
}  // namespace velmor
