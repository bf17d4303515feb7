/*
 * Checks what the enemies do in the turn that follows a move of the hero: wisps walk along the
 * walls, magicians appear and cast, and their spells kill, light fires or break walls. A tap on
 * his own cell passes a turn in place, so successive entries of an expected table are the board
 * after successive turns. The entries therefore depend on each other and on a fresh start before
 * the first.
 */
#include "game/gameMain/FloorTest.h"

namespace velmor {
namespace {

using EnemyTurn = FloorTest;

TEST_F(EnemyTurn, WispsKeepOneHandOnTheWall) {
    // The blue wisp's cell and then the red one's after each turn. Neighbouring cells are 2 apart,
    // so the blue one going from (4, 2) to (4, 4) has made one step.
    const std::pair<Cell, Cell> turns[] = {
        {{4, 2}, {6, 8}}, {{4, 4}, {4, 8}}, {{6, 4}, {4, 6}}, {{6, 2}, {4, 4}}, {{6, 0}, {6, 4}}};
    start(14);
    for (const auto& [blue, red] : turns) {
        play({tapHero});
        EXPECT_EQ(object(keys::bluewow).cell(), blue);
        EXPECT_EQ(object(keys::redwow).cell(), red);
    }

    start(16);
    play({tapHero, tapHero});
    EXPECT_EQ(object(keys::bluewow).cell(), (Cell{4, 8})) << "this one moves twice a turn";
}

TEST_F(EnemyTurn, AWispThatReachesTheHeroKillsHim) {
    start(14);
    play({{2, 4}});
    begin({4, 4});
    // His step to the next cell takes 0.8 seconds and death follows 0.21 later. The time runs from
    // the tap, so both parts count.
    EXPECT_NEAR(secondsUntilDeath(), 0.8 + 0.21, kTimingSlack);
    EXPECT_TRUE(earned(keys::bluewow));
}

TEST_F(EnemyTurn, AMagicianIsInSightForOneTurnOfItsCycle) {
    // One character for each turn, X where the magician is in sight. ".X...X." shows it after
    // turns 2 and 6, a cycle of four turns, and ".X..X.." after turns 2 and 5, a cycle of three.
    const std::tuple<unsigned, Key, std::string_view> cycles[] = {
        {3, keys::mage, ".X...X."}, {9, keys::wizard, "X...X.."}, {18, keys::wizard, ".X..X.."}};
    for (const auto& [floor, kind, expected] : cycles) {
        start(floor);
        std::string seen;
        while (seen.size() < expected.size()) {
            play({tapHero});
            seen += shown(kind) ? 'X' : '.';
        }
        EXPECT_EQ(seen, expected) << "floor " << floor;
    }
}

TEST_F(EnemyTurn, TheTurnWaitsForTheVolley) {
    start(3);
    play({{0, 2}});
    begin({0, 4});
    // The step, the mage's appearing, and a flight over the whole board.
    EXPECT_NEAR(secondsUntilInput(), 0.8 + 0.55 + 0.48, 2 * kTimingSlack);
}

TEST_F(EnemyTurn, EachCasterThrowsItsOwnSpell) {
    struct Volley {
        unsigned floor;
        double draw;
        std::vector<std::string> spells;  // Kind and direction, in the order of casting.
    };
    // Only floor 7 is tried with several draws: its caster picks another spell at 0.25, 0.5 and
    // 0.75. On the other floors the draw is held at 0.
    const Volley volleys[] = {
        {3, 0, {"md"}},        {9, 0, {"wu"}},
        {10, 0, {"dl", "dd"}}, {17, 0, {"dl", "wd", "md", "mu"}},
        {7, 0.25, {"sd"}},     {7, 0.5, {"dd"}},
        {7, 0.75, {"wd"}},
    };
    for (const auto& [floor, draw, expected] : volleys) {
        runtime.random.fix(draw);
        start(floor);
        play({tapHero, tapHero});
        std::vector<std::string> thrown;
        for (const Chara* sprite : scene().magician.spell) {
            // A sprite without a motion has thrown nothing and is left out, so the list holds just
            // the spells cast, and one too many fails as well as one too few.
            if (!sprite->currentMotion.empty()) thrown.push_back(sprite->currentMotion);
        }
        EXPECT_EQ(thrown, expected) << "floor " << floor;
    }
}

TEST_F(EnemyTurn, CorridorSpellsLightAFireForOneTurn) {
    start(15);
    play({{2, 4}});
    // Each turn's list is the complete set of live fires. The one on (0, 4) is missing from the
    // second list, which shows that it burned for one turn.
    for (const Cells& burning : {Cells{{0, 4}}, Cells{{2, 8}}, Cells{{6, 4}}, Cells{}}) {
        play({tapHero});
        EXPECT_EQ(fires(), burning);
    }
}

TEST_F(EnemyTurn, ALitFireKillsAndOneThatIsDyingDownDoesNot) {
    start(15);
    // The pass in place lights (0, 4), and he walks into it on the very next turn.
    play({{2, 4}, tapHero, {0, 4}});
    EXPECT_TRUE(dying());

    start(15);
    play({{2, 4}, tapHero});
    begin(tapHero);
    // This returns as soon as input opens. settle would let up to 0.9 seconds more go by, and the
    // dying flame has to be still visible when he sets out.
    secondsUntilInput();
    ASSERT_TRUE(scene().effect.fire[(Cell{0, 4})]->visible);
    play({{0, 4}});
    EXPECT_TRUE(standsAt({0, 4}));
}

TEST_F(EnemyTurn, WallBreakingSpellsTakeTheFirstWallInTheirWay) {
    // A wall slot has one odd coordinate, as it lies between two cells: (5, 0) separates (4, 0)
    // from (6, 0). An empty entry is a turn in which no wall falls; in the seventh turn two do.
    const Cells brokenInTurn[] = {{{5, 0}}, {{0, 5}}, {{2, 7}},         {},
                                  {},       {{4, 5}}, {{1, 0}, {3, 4}}, {{2, 5}}};
    start(10);
    for (const Cells& expected : brokenInTurn) {
        Cells broken = scene().objects.walls();
        play({tapHero});
        // Drops the walls that still stand, which leaves those that this turn broke.
        std::erase_if(broken, [&](Cell slot) { return hasWall(slot); });
        EXPECT_EQ(broken, expected);
    }
}

// On floor 4 the sixth turn sends a spell leftwards along the bottom row.
TEST_F(EnemyTurn, TheShieldGuardsHisFrontOrWithTheSwordDrawnHisLeft) {
    struct Stance {
        std::string_view what;
        Moves moves;
        bool blocks;
    };
    // The last move of each list is the one during which the spell arrives. Putting on the suit
    // takes no turn, so that list needs the same two waits as the others that start from (0, 8).
    const Stance stances[] = {
        {"sheathed, facing it", {{0, 8}, tapHero, tapHero, {2, 8}}, true},
        {"sheathed, sideways", {{0, 8}, tapHero, tapHero, tapHero}, false},
        {"drawn, facing it", {{0, 8}, tapHero, tapHero, {6, 8}}, false},
        {"drawn, with it at his left", {{0, 6}, tapHero, tapHero, tapHero, {6, 8}}, true},
        {"in the suit, facing it", {{0, 8}, tapHero, tapHero, keys::puffsuit, {2, 8}}, false},
    };
    for (const auto& [what, moves, blocks] : stances) {
        SCOPED_TRACE(what);
        start(4, {"puffsuit"});
        // All but the last move are played out. The last is only begun, because the sound of the
        // shield would be over by the time settle returned.
        play({moves.begin(), moves.end() - 1});
        begin(moves.back());
        ASSERT_TRUE(waitUntil([&] { return playing(sounds::shield) || dying(); }, 5));
        EXPECT_EQ(dying(), !blocks);
    }
}

TEST_F(EnemyTurn, ABlockedCorridorSpellLightsNothing) {
    start(15);
    play({tapHero, tapHero, tapHero});
    EXPECT_TRUE(standsAt({0, 6}));
    EXPECT_EQ(fires(), Cells{});
}

}  // namespace
}  // namespace velmor
