/*
 * Sends the hero into creatures and obstacles and checks the three outcomes: he dies, the other
 * falls, or he is turned back. Most tests run a table of meetings, each of which starts its floor
 * afresh, plays a route and then examines the hero, the object and its cell. The first test fixes
 * the moments of these outcomes as fractions of a step, which the jetboots halve.
 */
#include "game/gameMain/FloorTest.h"

namespace velmor {
namespace {

using Encounters = FloorTest;
using testing::IsEmpty;

TEST_F(Encounters, OutcomesFallAtFixedFractionsOfTheStep) {
    for (const auto& [items, step] : {std::pair{Items{}, 0.8}, {Items{"jetboots"}, 0.4}}) {
        SCOPED_TRACE(step);
        start(4, items);
        begin({0, 4});  // A rock.
        // The hero's cell is already the one he is entering, so its return to (2, 4) marks the
        // turn. At 0.8 seconds a step he turns at 0.32 and is back at 0.64.
        EXPECT_NEAR(secondsUntil([&] {
                        return hero().cell() == Cell{2, 4};
                    }),
                    0.4 * step, kTimingSlack);
        EXPECT_NEAR(secondsUntilInput(), 0.8 * step, kTimingSlack);

        start(1, items);
        begin({0, 0});  // Past a slime, with the sword sheathed, in the second step.
        // One whole step and 0.7 of the second: 1.36 seconds on foot, 0.68 with the jetboots.
        EXPECT_NEAR(secondsUntilDeath(), 1.7 * step, kTimingSlack);

        start(8, items);
        begin({2, 6});  // A fire, which takes as long at any speed.
        EXPECT_NEAR(secondsUntilDeath(), 0.35, kTimingSlack);
    }
}

// One row of a table. The last move is the one that brings about the meeting; what is a plain
// label in some tables and the key of the object in others.
struct Meeting {
    std::string_view what;
    unsigned floor;
    Items items;
    Moves moves;
};

TEST_F(Encounters, TheseKillTheHero) {
    const Meeting meetings[] = {
        {"the dragon from the front", 3, {}, {{4, 0}}},
        {"the dragon from below",
         3,
         {"goldmatock"},
         {keys::goldmatock, {0, 2}, {2, 2}, {4, 2}, {4, 0}, {4, 0}}},
        {"a magician appearing on his cell",
         3,
         {"goldmatock"},
         {keys::goldmatock, {0, 2}, {2, 2}, {4, 2}, {6, 0}}},
        {"the old man", 7, {}, {{4, 6}, {6, 6}}},
        {"the old man's head",
         7,
         {"goldmatock"},
         {keys::goldmatock, {2, 4}, {2, 2}, {2, 2}, {4, 2}, {6, 2}, {6, 4}}},
        {"the old man's arm", 7, {}, {{4, 6}, {4, 4}}},
        {"the grown sprout, without the flower",
         11,
         {"potionofpower"},
         {{0, 6}, Down, tapHero, keys::potionofpower, {6, 4}, {6, 4}}},
        {"a burrower", 13, {}, {{6, 8}}},
        {"the caterpillar", 14, {}, {{0, 6}, {2, 6}}},
        {"a wisp that he walks into", 14, {}, {tapHero, {2, 4}, {4, 4}}},
        {"a mushroom", 16, {}, {{0, 0}}},
    };
    for (const auto& [what, floor, items, moves] : meetings) {
        SCOPED_TRACE(what);
        start(floor, items);
        play(moves);
        EXPECT_TRUE(dying() && root.isDead);
        // He dies on the cell he was entering. The last move must hold a cell, as std::get throws
        // for an item or a direction.
        EXPECT_EQ(hero().cell(), std::get<Cell>(moves.back().what));
    }
}

TEST_F(Encounters, TheseFallToTheSword) {
    const Meeting meetings[] = {
        {keys::greenslime, 1, {}, {{0, 2}}},
        {keys::blackslime, 2, {}, {{2, 2}}},
        {keys::mage, 3, {}, {{0, 8}, {4, 8}, {6, 2}, {6, 0}}},
        {keys::redslime, 4, {}, {{0, 6}, tapHero, tapHero, tapHero, {6, 8}}},
        {keys::ombaru, 16, {}, {{4, 0}}},
    };
    for (const auto& [kind, floor, items, moves] : meetings) {
        SCOPED_TRACE(kind);
        start(floor, items);
        play(moves);
        const Cell place = std::get<Cell>(moves.back().what);
        EXPECT_TRUE(standsAt(place));
        // Nothing may be left on the cell except the hero, who has taken the loser's place.
        EXPECT_EQ(scene().getChara(place), nullptr);
        EXPECT_TRUE(earned(kind));
    }
    // Looks at the floor started last, so the row for floor 16, where the chant plays, has to stay
    // at the end of the table.
    EXPECT_FALSE(playing(sounds::chant)) << "it dies with the minstrel";
}

TEST_F(Encounters, TheDragonFallsFromBehindAndTheSproutToOneWhoWearsTheFlower) {
    start(3, {"goldmatock"});
    // The two taps on the hero let turns pass: going straight on to (6, 0) meets the magician
    // appearing there, as in the table of deaths. From (6, 0) he then reaches the dragon's back.
    play({keys::goldmatock, {0, 2}, {2, 2}, {4, 2}, tapHero, tapHero, {6, 0}, {4, 0}, {4, 0}});
    EXPECT_TRUE(standsAt({4, 0}));
    EXPECT_TRUE(earned(keys::brask) && shown(keys::treasure2));

    start(11, {"potionofpower", "flower"});
    play({{0, 6}, Down, tapHero, {6, 4}, {4, 4}});  // A seedling is harmless.
    // With the potion selected the tap on (6, 4) makes the sprout grow; with the flower selected
    // the same tap walks into it.
    play({keys::potionofpower, {6, 4}, keys::flower, {6, 4}});
    EXPECT_TRUE(standsAt({6, 4}));
    EXPECT_TRUE(earned(keys::flowerMonster) && shown(keys::treasure2));
}

TEST_F(Encounters, TheDogFallsToASwordDrawnForSomethingElse) {
    start(1);
    play({{2, 0}, closeHint});
    // Begun but not played out: the sword is drawn for the slime on (6, 0), and the next tap comes
    // while it is still out. Played to its end, the same route wins the dog alive.
    begin({6, 0});
    play({{6, 4}});
    EXPECT_TRUE(earned(keys::dog) && !object(keys::dog).alive);
    EXPECT_THAT(root.ownTreasure, IsEmpty());
}

TEST_F(Encounters, ObstaclesTurnHimBackAndEndTheWalk) {
    // The second of each pair is the cell before the obstacle, where he must stand at the end even
    // if the tapped cell lay beyond it.
    const std::pair<Meeting, Cell> meetings[] = {
        {{keys::rock, 4, {}, {{0, 2}}}, {2, 4}},
        {{keys::yelvin, 6, {}, {{2, 2}}}, {2, 4}},
        {{keys::tumbra, 15, {}, {{2, 6}}}, {2, 4}},
        {{keys::kanameishi, 16, {"potionofunlock"}, {keys::potionofunlock, {2, 2}, {2, 0}}},
         {2, 2}},
    };
    for (const auto& [meeting, before] : meetings) {
        SCOPED_TRACE(meeting.what);
        start(meeting.floor, meeting.items);
        play(meeting.moves);
        EXPECT_TRUE(standsAt(before));
    }
}

TEST_F(Encounters, TheOldWomanTurnsHimBackAndLaughsOnlyAtADrawnSword) {
    start(8, {"puffsuit"});
    play({{4, 8}, {4, 6}, {6, 2}, keys::puffsuit});
    begin({6, 0});
    // She turns him back at 0.7 of the 0.8 second step, later than a rock, which does so at 0.4.
    // The puffsuit keeps the sword sheathed, so there is no laugh.
    EXPECT_NEAR(secondsUntil([&] { return hero().cell() == Cell{6, 2}; }), 0.56, kTimingSlack);
    EXPECT_FALSE(playing(sounds::laugh));

    start(8);
    play({{4, 8}, {4, 6}, {6, 2}});
    begin({6, 0});
    EXPECT_TRUE(waitUntil([&] { return playing(sounds::laugh); }, 3));
    EXPECT_EQ(object(keys::baba).currentMotion, motions::laugh);
    // Long enough for the laugh to run out and the idle motion to return.
    wait(2.1);
    EXPECT_EQ(object(keys::baba).currentMotion, motions::idle);
    EXPECT_TRUE(standsAt({6, 2}));
}

}  // namespace
}  // namespace velmor
