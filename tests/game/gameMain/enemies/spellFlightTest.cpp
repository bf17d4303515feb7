// What no floor's casters happen to show.

#include "game/gameMain/FloorTest.h"
#include "game/gameMain/board/mapData.h"

namespace velmor {
namespace {

using enum SpellKind;

// Lies off every line flown along in the cases that use it, so that the hero stops none of those
// spells.
constexpr Cell kOutOfTheWay{6, 8};

TEST(SpellFlight, StopsAtTheHeroAtAWallOrOffTheBoard) {
    // The stop is the hero's cell, a wall slot with its odd coordinate, or the first place off the
    // board, such as column -1 or 7. With the hero on (2, 6) a plain spell still ends at the wall
    // on (2, 5) before him.
    struct Flight {
        unsigned floor;
        SpellKind kind;
        Cell from;
        Direction way;
        Cell hero;
        Cell stop;
    };
    constexpr Flight kFlights[] = {
        {10, plain, {2, 2}, Down, kOutOfTheWay, {2, 5}},
        {10, plain, {2, 2}, Down, {2, 4}, {2, 4}},
        {10, plain, {2, 2}, Down, {2, 6}, {2, 5}},
        {10, piercing, {2, 2}, Down, {2, 8}, {2, 8}},
        {10, piercing, {2, 2}, Left, kOutOfTheWay, {-1, 2}},
        // A corridor ends at an opening to the side, or at the wall ahead.
        {20, corridor, {0, 2}, Right, kOutOfTheWay, {7, 2}},
        {18, corridor, {6, 2}, Left, kOutOfTheWay, {-1, 2}},
        {18, corridor, {0, 0}, Right, kOutOfTheWay, {4, 0}},
        {1, corridor, {0, 0}, Down, kOutOfTheWay, {0, 4}},
    };
    for (const auto& [floor, kind, from, way, hero, stop] : kFlights) {
        // Made anew for each flight, so that no wall claimed in one case is passed in the next.
        ClaimedWalls none;
        EXPECT_EQ(findSpellStop(BoardGrid(mapData::getMap(floor)), kind, from, way, hero, none),
                  stop);
    }
}

TEST(SpellFlight, LaterSpellsOfAVolleyPassTheWallThatAnEarlierOneWillBreak) {
    const BoardGrid board(mapData::getMap(10));
    ClaimedWalls claimed;
    Cells stops;
    // The plain spell stops at (2, 5) and claims nothing, so the breaker stops there too and
    // claims it. The next pair both get to (2, 7), and the last breaker finds both walls claimed
    // and leaves the board at (2, 9).
    for (const SpellKind kind : {plain, wallBreaking, plain, wallBreaking, wallBreaking}) {
        stops.push_back(findSpellStop(board, kind, {2, 2}, Down, kOutOfTheWay, claimed));
    }
    EXPECT_EQ(stops, (Cells{{2, 5}, {2, 5}, {2, 7}, {2, 7}, {2, 9}}));
}

TEST(SpellFlight, OnlyOneFacingBlocks) {
    struct Guard {
        Direction flight, sheathed, drawn;
    };
    // A spell flying up comes from below. With the sword sheathed he must face down to meet it;
    // with it drawn he must face left, which puts below at his left hand.
    constexpr Guard kGuards[] = {
        {Up, Down, Left}, {Down, Up, Right}, {Right, Left, Up}, {Left, Right, Down}};
    for (const auto& [flight, sheathed, drawn] : kGuards) {
        for (const Direction facing : {Up, Right, Down, Left}) {
            EXPECT_EQ(shieldBlocks(flight, facing, false), facing == sheathed);
            EXPECT_EQ(shieldBlocks(flight, facing, true), facing == drawn);
        }
    }
}

}  // namespace
}  // namespace velmor
