/*
 * Checks the arithmetic of long fights: melees with knights and crossings with ropers, in which
 * both sides lose hit points by turns and swap cells. Hit points start at 150, or at 185 with the
 * redshild, and the expected remainders and end cells follow from the number of exchanges. Other
 * tests cover the sheathed sword, the whirlwind, the turns of bystanders and the bar that shows
 * the hit points.
 */
#include "game/gameMain/FloorTest.h"

namespace velmor {
namespace {

using Fights = FloorTest;

TEST_F(Fights, AMeleeCosts20AnExchangeAndTheLastIsFree) {
    struct Melee {
        Key kind;
        unsigned floor;
        Moves moves;
        int cost;
        Cell end;  // The two swap cells at every exchange.
    };
    // The blue knight's 50 hit points fall by 20 to 30, 10 and nothing: three exchanges, two of
    // them paid, cost 40. After an odd number he stands on the tapped cell, after an even one, as
    // with the black knight's four, on the cell he came from.
    const Melee melees[] = {
        {keys::blueknight, 5, {{6, 4}}, 40, {6, 4}},
        {keys::blackknight, 5, {{4, 6}, {2, 6}, {2, 2}}, 60, {2, 4}},
        {keys::mirrorknight, 5, {{4, 6}, {2, 6}, {0, 4}, {0, 6}}, 80, {0, 6}},
        {keys::hyperknight, 5, {{4, 6}, {4, 4}}, 120, {4, 4}},
        {keys::redknight, 5, {{4, 6}, {2, 6}, {0, 4}, {0, 2}}, 140, {0, 4}},
        {keys::lizardman, 18, {{6, 2}, {6, 4}, {6, 4}, {6, 6}}, 160, {6, 6}},
    };
    for (const auto& [kind, floor, moves, cost, end] : melees) {
        SCOPED_TRACE(kind);
        start(floor, {"goldmatock", "redshild"});
        select(keys::goldmatock);
        play(moves);
        EXPECT_EQ(scene().hp, 185 - cost);
        EXPECT_TRUE(standsAt(end));
        EXPECT_TRUE(earned(kind) && !object(kind).alive && !hero().nowSword);
    }
}

TEST_F(Fights, HeLosesWhenBothWouldFallAndAtOnceWithTheSwordSheathed) {
    start(9);
    // Seven exchanges leave 10 on each side, and the eighth would fell both. With 185 he wins the
    // same fight for 140.
    play({{0, 2}, {0, 4}});  // 150 hit points against 150.
    EXPECT_TRUE(dying() && object(keys::redknight).alive);

    start(5);
    play({{6, 2}});  // The blue knight is in the way.
    EXPECT_TRUE(dying());
    EXPECT_EQ(scene().hp, 0);
    EXPECT_EQ(hitPoints(object(keys::blueknight)), 50);
}

TEST_F(Fights, TheWhirlwindHitsFor30AndEndsWithTheVictory) {
    start(5, {"makimono"});
    play({{4, 6}, keys::makimono, tapHero, {4, 4}});
    // Hits of 30 instead of 20 bring the hyperknight down in five exchanges rather than seven, so
    // four are paid and not six.
    EXPECT_EQ(scene().hp, 150 - 80);
    EXPECT_FALSE(hero().nowTornesk || hero().nowSword);
    EXPECT_TRUE(standsAt({4, 4}));
}

TEST_F(Fights, AMeleeGivesTheOthersNoTurn) {
    // The redshild is needed to survive this melee, which 150 hit points lose.
    start(9, {"redshild"});
    play({{0, 2}, {0, 4}});
    EXPECT_FALSE(shown(keys::wizard));
    play({tapHero});
    EXPECT_TRUE(shown(keys::wizard)) << "it appears in the fifth turn";
}

TEST_F(Fights, ARoperIsCrossedUntilItFalls) {
    // Kind, column, cost and end cell. Each crossing takes 20 from both and the last is not free:
    // 60 means three crossings and an end on the far cell, 80 means four and an end on the near
    // one.
    const std::tuple<Key, int, int, Cell> crossings[] = {{keys::roper1, 0, 60, {0, 2}},
                                                         {keys::roper2, 4, 80, {4, 0}},
                                                         {keys::roper3, 2, 100, {2, 2}}};
    for (const auto& [kind, x, cost, end] : crossings) {
        SCOPED_TRACE(kind);
        start(12);
        play({{x, 0}, {x, 2}});
        EXPECT_EQ(scene().hp, 150 - cost);
        EXPECT_TRUE(standsAt(end));
        EXPECT_TRUE(earned(kind) && !shown(kind));
    }
}

TEST_F(Fights, HeOutlivesARoperThatFallsWithHimButNoOther) {
    start(12);
    // The first roper leaves him 50 of 150. Three crossings with roper1 take 60 while it loses its
    // last hit points too, so he lives on at -10; roper2 would still have 20 left.
    play({{2, 0}, {2, 2}, {0, 2}});
    EXPECT_EQ(scene().hp, -10);
    EXPECT_TRUE(standsAt({0, 2}));

    start(12);
    play({{2, 0}, {2, 2}, {4, 2}});
    EXPECT_TRUE(dying() && object(keys::roper2).alive);
}

TEST_F(Fights, SheathedHePassesARoperUnhurtAndKeepsAtLeast5) {
    start(12);
    play({{2, 0}, {2, 4}});
    EXPECT_EQ(scene().hp, 130);
    EXPECT_TRUE(standsAt({2, 4}));
    EXPECT_EQ(object(keys::roper3).cell(), (Cell{2, 0}));
    EXPECT_EQ(hitPoints(object(keys::roper3)), 100);

    start(12);
    // The two fights leave him at -10, and the sheathed pass by the roper on (4, 2) then raises
    // him to the minimum of 5.
    play({{2, 0}, {2, 2}, {0, 2}, {2, 2}, {6, 2}});
    EXPECT_EQ(scene().hp, 5);
    EXPECT_TRUE(standsAt({6, 2}));
}

TEST_F(Fights, RepeatedCrossingsDropTheRestOfTheRoute) {
    start(12, {"redshild"});
    play({{6, 2}, {0, 2}});  // Two other ropers stand before this one.
    EXPECT_TRUE(standsAt({6, 2}));
    EXPECT_EQ(scene().hp, 185 - 80);
}

TEST_F(Fights, TheBarShowsThreePixelsForFiveHitPoints) {
    // Counts the pixels to the right of the bar's first one that have its colour.
    const auto greenWidth = [&] {
        const rt::Bitmap screenshot = picture();
        int width = 0;
        while (screenshot.at(51 + width, 24) == screenshot.at(51, 24)) ++width;
        return width;
    };
    start(12);
    EXPECT_EQ(greenWidth(), 90);
    play({{4, 2}});
    // 150 - 80 = 70 hit points, and 70 * 3 / 5 = 42.
    EXPECT_EQ(greenWidth(), 42) << "the crossing that fells the roper counts too";
}

}  // namespace
}  // namespace velmor
