/*
 * Checks the state in which floors open, before and after a lost life. One test goes through the
 * twenty floors in turn and compares the music and the kinds in sight with a table; another pins
 * the order in which the objects of floor 1 are built. The last one spends items, walls and hit
 * points, gives up, and looks for them to be back in the new attempt.
 */
#include <set>

#include "game/gameMain/FloorTest.h"

namespace velmor {
namespace {

using FloorStart = FloorTest;
using testing::ElementsAre;
using testing::Pair;

TEST_F(FloorStart, EachFloorOpensWithItsMusicAndItsCast) {
    struct Opening {
        unsigned music;
        std::string_view cast;  // The kinds in sight, in alphabetical order.
    };
    // The row's position gives the floor, so the order of the rows matters and a new one belongs
    // at its floor's place.
    constexpr Opening kOpenings[] = {
        {10, "dog door greenslime hintPaper key"},
        {10, "blackslime door girl greenslime hintPaper key"},
        {4, "brask door greenslime key"},
        {10, "door key redslime rock"},
        {10, "blackknight blueknight door hyperknight key mirrorknight redknight rock"},
        {38, "ambrex carmuth door greenslime hintPaper key ostrum pinderel sulvick yelvin"},
        {10, "darkyellowslime door dummy dummy2 hintPaper jiji key"},
        {10, "baba door key treasure"},
        {10, "anamon door key redknight"},
        {4, "blueslime brask door hintPaper key"},
        {38,
         "door fandrel flowerMonster greenslime harvel hintPaper key nostrel pelmix tumbra welko"},
        {10, "door hintPaper key roper1 roper2 roper3"},
        {62, "blommet door key scorvin"},
        {10, "bluewow door hintPaper imomusi key redwow"},
        {38, "door hintPaper key nostrel pelmix tumbra welko"},
        {112, "bluewow door kanameishi key kinoko ombaru"},
        {10, "blackslime blueslime darkgreenslime darkyellowslime door greenslime key redslime"},
        {9, "door door2 hintPaper key lizardman"},
        {3, "door hyperknight velmor1"},
        {9, "crystalLod hintPaper nerith"},
    };
    for (unsigned floor = 0; const auto& [music, cast] : kOpenings) {
        // Counts up before the floor is started, so the first row is checked on floor 1 and the
        // trace names the right one.
        SCOPED_TRACE(++floor);
        start(floor);
        // The set sorts the kinds and drops repeats: the three green slimes of floor 1 give one
        // word. Objects that exist but are hidden, like the treasure there, are left out.
        std::set<std::string> inSight;
        for (const Chara* each : scene().charas) {
            if (each->visible) inSight.insert(each->kind);
        }
        std::string seen;
        for (const std::string& kind : inSight) seen += (seen.empty() ? "" : " ") + kind;
        EXPECT_EQ(seen, cast);
        EXPECT_TRUE(playing(music));
        EXPECT_EQ(playing(sounds::chant), floor == 16);
    }
}

TEST_F(FloorStart, FixedObjectsAreBuiltFirstAndAllColumnAfterColumn) {
    start(1);
    std::vector<std::pair<std::string, Cell>> built;
    for (const Chara* each : scene().charas) built.emplace_back(each->kind, each->cell());
    // ElementsAre compares the order as well. Hint, treasure, key and door come first, sorted by x
    // and then by y; the creatures follow, starting again from the lowest x.
    EXPECT_THAT(built, ElementsAre(Pair("hintPaper", Cell{2, 0}), Pair("treasure", Cell{2, 6}),
                                   Pair("key", Cell{4, 6}), Pair("door", Cell{6, 8}),
                                   Pair("greenslime", Cell{0, 2}), Pair("greenslime", Cell{4, 2}),
                                   Pair("greenslime", Cell{6, 0}), Pair("dog", Cell{6, 4})));
}

TEST_F(FloorStart, ANewAttemptRestoresWallsHitPointsAndUsedUpItems) {
    start(5, {"matokku", "redshild"});
    // Loses hit points to the blue knight and uses the mattock on the wall between (6, 4) and (4,
    // 4), so there is something to restore.
    play({{6, 4}, keys::matokku, {4, 4}});
    ASSERT_FALSE(hasWall({5, 4}));
    giveUp();
    ASSERT_TRUE(losesOneLife());

    EXPECT_TRUE(standsAt({6, 8}));
    EXPECT_TRUE(hasWall({5, 4}));
    EXPECT_EQ(scene().hp, 185);
    EXPECT_EQ(root.selectedItem, "");
    // Opening a second wall shows that the mattock spent in the first attempt can be used again.
    play({{4, 6}, keys::matokku, {2, 6}});
    EXPECT_FALSE(hasWall({3, 6}));
}

}  // namespace
}  // namespace velmor
