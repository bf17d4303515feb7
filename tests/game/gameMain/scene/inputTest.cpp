/*
 * Sends touches to a floor and checks how the hero takes them: as a walk, a turn, a swing or
 * nothing. Each case sets up a numbered floor with start, then either gives raw points through
 * down, move and up, or names cells through begin and play. After begin the hero is looked at
 * while he still acts; after play or settle he has come to rest. Whether a turn was spent is read
 * from things that move with the turns, such as the wisp.
 */
#include "game/gameMain/FloorTest.h"

namespace velmor {
namespace {

using Input = FloorTest;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(Input, TheBoardReachesFrom14And51To301And410) {
    // Standing places have even coordinates and are 72 points apart. Column 2 begins at 14 + 72 =
    // 86, so 85 still means column 0, and the fourth column ends at 14 + 4 * 72 - 1 = 301.
    const std::pair<rt::Point, std::optional<Cell>> touches[] = {
        {{14, 51}, Cell{0, 0}},   {{13, 51}, {}},   {{14, 50}, {}},   {{86, 123}, Cell{2, 2}},
        {{301, 410}, Cell{6, 8}}, {{302, 410}, {}}, {{301, 411}, {}}, {{85, 122}, Cell{0, 0}},
    };
    for (const auto& [at, meant] : touches) {
        SCOPED_TRACE(testing::Message() << at.x << ", " << at.y);
        start(1);
        down(at.x, at.y);
        EXPECT_EQ(hero().nowWalking, meant.has_value()) << "he sets out as the finger comes down";
        EXPECT_TRUE(!meant || scene().cursor->cell() == *meant);
    }
}

TEST_F(Input, TheItemButtonsBoundsAreExclusiveAndItSleepsDuringAnAction) {
    start(20);
    // The point on the board has to come last, since it sets him walking. (160, 394) lies in
    // column (160 - 14) / 72 = 2 and row (394 - 51) / 72 = 4, which is cell (4, 8), where the last
    // check finds him.
    for (const rt::Point miss : {rt::Point{127, 430}, {193, 430}, {160, 460}, {160, 394}}) {
        tap(miss.x, miss.y);
        EXPECT_THAT(overlays(), IsEmpty());
    }
    tap(160, 430);  // The last miss lay on the board, so he is walking.
    EXPECT_THAT(overlays(), IsEmpty());
    settle();

    tap(128, 395);
    EXPECT_THAT(overlays(), ElementsAre("selector"));
    play({{6, 6}});
    EXPECT_TRUE(standsAt({4, 8})) << "the board takes no touch under the selector";
}

// Floor 14's blue wisp shows whether a turn has passed.
TEST_F(Input, ATapOnTheHeroSwingsAtItsReleaseAndCostsOneTurn) {
    start(14);
    // (50, 230) falls in cell (0, 4), the hero's own.
    down(50, 230);
    move(120, 300);  // Diagonal, which turns nothing.
    EXPECT_FALSE(hero().nowSwinging);
    up(50, 230);
    EXPECT_TRUE(hero().nowSwinging);
    settle();
    EXPECT_TRUE(standsAt({0, 4}));
    // One turn takes the wisp from (2, 2) to (4, 2).
    EXPECT_EQ(object(keys::bluewow).cell(), (Cell{4, 2}));
}

TEST_F(Input, ADragTurnsTheHeroForFree) {
    start(14);
    down(50, 230);
    // Directions count from the hero, not from the previous point: (120, 230) would be diagonal
    // from (50, 160), yet it turns him right. The last point is back on him and keeps the old
    // direction.
    const std::pair<rt::Point, Direction> path[] = {
        {{50, 160}, Up}, {{120, 230}, Right}, {{5, 230}, Left}, {{50, 230}, Left}};
    for (const auto& [to, facing] : path) {
        move(to.x, to.y);
        EXPECT_EQ(hero().nowDirection, facing);
    }
    up(50, 230);
    EXPECT_TRUE(standsAt({0, 4}));

    down(50, 230);
    up(120, 300);
    EXPECT_TRUE(standsAt({0, 4})) << "a release elsewhere is no swing";
    EXPECT_EQ(object(keys::bluewow).cell(), (Cell{2, 2}));
}

TEST_F(Input, ATapDuringAWalkLeadsOnFromTheCellBeingEntered) {
    start(12);
    begin({0, 0});
    // Catches him on the way to (0, 0), so the next target arrives in mid-walk.
    wait(0.3);
    play({{6, 4}});
    EXPECT_TRUE(standsAt({6, 4}));
}

TEST_F(Input, TheSwordIsDrawnForAnEnemyAndSheathedAfterTheWalk) {
    start(1);
    begin({0, 2});
    EXPECT_TRUE(hero().nowSwinging && hero().nowSword);
    EXPECT_EQ(hero().nowDirection, Left) << "he faces the first step";
    // The sword is out before he has left his starting cell.
    EXPECT_EQ(hero().cell(), (Cell{2, 4}));
    settle();
    EXPECT_TRUE(standsAt({0, 2}));
    EXPECT_FALSE(hero().nowSword);
}

TEST_F(Input, AnUnreachableTargetKeepsTheCursorAndAnEnemyThereLeavesTheSwordDrawn) {
    start(18);
    play({{0, 0}});
    EXPECT_TRUE(standsAt({6, 0}));
    EXPECT_TRUE(scene().cursor->visible);

    start(10);
    // (6, 0) holds an enemy that he cannot get to, so he draws and stays; the tap on himself then
    // puts the sword away.
    play({{6, 0}});
    EXPECT_TRUE(standsAt({4, 8}));
    EXPECT_TRUE(hero().nowSword);
    EXPECT_TRUE(hasWall({5, 0})) << "no turn has passed";
    play({tapHero});
    EXPECT_FALSE(hero().nowSword);
}

}  // namespace
}  // namespace velmor
