#include "game/gameMain/FloorTest.h"
#include "game/gameMain/board/mapData.h"

namespace velmor {
namespace {

Route findRoute(unsigned floor, Cell start, Cell target) {
    const BoardGrid board(mapData::getMap(floor));
    return routeManager(board).getRoute(start, target);
}

TEST(RouteFinder, TakesTheShortestWalkOfTheEarliestWalker) {
    // A wall follower's, with its detour cut out.
    EXPECT_EQ(
        findRoute(1, {2, 4}, {6, 2}),
        (Route{{{2, 2}, Up}, {{2, 0}, Up}, {{4, 0}, Right}, {{6, 0}, Right}, {{6, 2}, Down}}));
    EXPECT_EQ(findRoute(1, {2, 4}, {6, 8}),
              (Route{{{2, 6}, Down}, {{4, 6}, Right}, {{6, 6}, Right}, {{6, 8}, Down}}));
    // Only the direct walkers reach this inner cell, and the one that goes by rows first wins.
    EXPECT_EQ(findRoute(12, {6, 0}, {2, 4}),
              (Route{{{6, 2}, Down}, {{6, 4}, Down}, {{4, 4}, Left}, {{2, 4}, Left}}));
}

TEST(RouteFinder, FindsNothingThatItsWalkersMiss) {
    EXPECT_TRUE(findRoute(18, {6, 0}, {0, 0}).empty()) << "walled off";
    EXPECT_TRUE(findRoute(12, {4, 2}, {4, 8}).empty()) << "reachable, but by no walker";
}

}  // namespace
}  // namespace velmor
