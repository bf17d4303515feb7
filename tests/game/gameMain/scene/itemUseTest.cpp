/*
 * Plays whole item uses on real floors and checks what they do to the board, the hero and the bag.
 * The list given to start fills the bag, and play then takes a row of moves in which a key selects
 * an item, a cell is a touch on the board and tapHero a touch on the hero. A selected item is
 * tried on the cells touched after it, so the order within a list matters. Where an item does not
 * apply, the same touch is an ordinary walk or swing, and several cases rest on that.
 */
#include "game/gameMain/FloorTest.h"
#include "game/gameMain/gimmickManager.h"

namespace velmor {
namespace {

using ItemUse = FloorTest;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(ItemUse, TheMattockBreaksOneWallBesideHimAndCostsATurn) {
    start(14, {"matokku"});
    play({{0, 2}, keys::matokku, {2, 2}});
    // Odd coordinates name the walls between standing cells: (1, 2) parts (0, 2) from (2, 2).
    EXPECT_FALSE(hasWall({1, 2}));
    EXPECT_TRUE(standsAt({0, 2}));
    EXPECT_EQ(hero().nowDirection, Right);
    // Two turns have moved the wisp from (2, 2) by way of (4, 2) to (4, 4): one for the walk to
    // (0, 2), one for the blow.
    EXPECT_EQ(object(keys::bluewow).cell(), (Cell{4, 4}));
    EXPECT_TRUE(scene().item.isUsedUp(keys::matokku));

    play({{2, 2}, {2, 0}});
    EXPECT_TRUE(hasWall({2, 1})) << "he goes round the second";
}

TEST_F(ItemUse, TheGoldMattockBreaksEveryWallBesideHimButNoRock) {
    start(4, {"goldmatock"});
    // He starts at (2, 4). The touch on (0, 4) must leave the rock's count of hits at 0, while
    // those on (2, 2) and (4, 4) break the walls at (2, 3) and (3, 4).
    play({keys::goldmatock, {0, 4}, {2, 2}, {4, 4}});
    EXPECT_EQ(object(keys::rock).cnt, 0);
    EXPECT_FALSE(hasWall({2, 3}) || hasWall({3, 4}));

    start(12, {"goldmatock"});
    play({{6, 2}, keys::goldmatock, {6, 6}});
    EXPECT_TRUE(hasWall({6, 5})) << "two cells away";
}

TEST_F(ItemUse, BreakingAWallOfTheLastFloorIsFatal) {
    start(20, {"matokku"});
    play({{4, 6}, keys::matokku, {4, 4}});
    EXPECT_TRUE(losesOneLife());
}

TEST_F(ItemUse, ARockBreaksAtTheFourthHitFromAnywhere) {
    start(4, {"matokku"});
    select(keys::matokku);
    // Held by reference from the start, because once the rock is gone a lookup of its cell finds
    // the chest instead.
    const Chara& rock = *scene().getChara({0, 2});
    for (const Key damage : {"hit1", "hit2", "hit3", "break"}) {
        // Uses begin, as each motion has to be seen right after its hit.
        begin({0, 2});
        EXPECT_EQ(rock.currentMotion, damage);
        EXPECT_TRUE(standsAt({2, 4}));
    }
    wait(1.1);
    EXPECT_EQ(scene().getChara({0, 2}), scene().treasure2);
    EXPECT_TRUE(earned(keys::rock));

    // The wall at (3, 4) takes the mattock's one use, so the touch on the rock at (0, 4) no longer
    // counts as a hit.
    play({{4, 4}, {0, 4}});
    EXPECT_FALSE(hasWall({3, 4})) << "the hits have not used it up";
    EXPECT_EQ(scene().getChara({0, 4})->cnt, 0) << "the wall has";
}

TEST_F(ItemUse, ThePotionHealsOnceAndHoldsInputWhileItsMistLasts) {
    start(12, {"potionofpower", "redshild"});
    play({{4, 2}, keys::potionofpower, {2, 0}});
    // With the potion selected, a tap on the hero drinks it in place of a swing. Until waitTap is
    // true again further touches do nothing; the same tap after settle swings, as the potion is
    // spent.
    begin(tapHero);
    EXPECT_EQ(scene().hp, 185);
    EXPECT_FALSE(scene().waitTap || hero().nowSwinging);
    settle();
    begin(tapHero);
    EXPECT_TRUE(hero().nowSwinging);
}

TEST_F(ItemUse, ThePotionPutsOutALastingFireFromAfar) {
    start(8, {"potionofpower"});
    // The four swings let four turns pass before the potion is used. Of the fires, the one at (4,
    // 4) is then missing from the list.
    play({tapHero, tapHero, tapHero, tapHero, keys::potionofpower, {4, 4}});
    EXPECT_EQ(fires(), (Cells{{0, 4}, {2, 2}, {2, 6}}));
    play({{4, 8}, {4, 4}});
    EXPECT_TRUE(standsAt({4, 4}));
    // The flame keeps its entry in the map after it is put out, so its visibility is what counts.
    EXPECT_FALSE(scene().effect.fire[(Cell{4, 4})]->visible);
}

TEST_F(ItemUse, TheCoinBuysAChestThatNeverLiesUnderHim) {
    // The chest goes to (6, 2) unless he stands there; after the second approach, which ends on
    // that cell, it goes to (4, 0).
    const std::pair<Moves, Cell> purchases[] = {{{}, {6, 2}}, {{{4, 8}, {4, 6}, {6, 2}}, {4, 0}}};
    for (const auto& [approach, chest] : purchases) {
        start(8, {"zeni"});
        play(approach);
        play({keys::zeni, {6, 0}});
        EXPECT_EQ(scene().getChara(chest), scene().treasure2);
        EXPECT_THAT(root.ownTreasure, IsEmpty());
        EXPECT_EQ(root.selectedItem, "");
    }
    EXPECT_TRUE(earned(keys::baba));
}

TEST_F(ItemUse, TheHeroineIsFreedDressedCarriedAndPutDown) {
    start(20, {"sucubus", "kanmuri"});
    const Chara& heroine = object(keys::nerith);
    play({keys::kanmuri, {0, 8}});
    EXPECT_TRUE(standsAt({0, 8})) << "stone takes no crown, and cannot be picked up";
    EXPECT_EQ(heroine.currentMotion, motions::ishi);

    // Both items now work because he stands on her cell: the first frees her from stone, and only
    // then does the crown take effect.
    play({keys::sucubus, tapHero, keys::kanmuri, tapHero});
    EXPECT_TRUE(root.gimmick->bikini && earned(keys::bikini));
    // He has to leave her cell and come back to pick her up.
    play({{2, 8}, {0, 8}});
    waitOutPickUp();
    play({keys::nerith, {2, 6}});
    EXPECT_FALSE(heroine.visible) << "a pedestal stands there";

    // The refused pedestal has left her selected, so this touch puts her down without choosing her
    // again.
    play({{4, 2}});
    EXPECT_EQ(scene().getChara({4, 2}), &heroine);
    EXPECT_EQ(heroine.currentMotion, motions::bikini);
    EXPECT_THAT(root.ownTreasure, ElementsAre("sucubus", "kanmuri"));
}

TEST_F(ItemUse, APedestalHoldsOneRodUntilHeStepsOnIt) {
    start(20, {"redcl", "bluecl"});
    play({keys::redcl, {2, 6}});
    EXPECT_THAT(root.ownTreasure, ElementsAre("bluecl"));
    EXPECT_EQ(scene().getChara({2, 6})->currentMotion, "redcl");

    // The pedestal is taken, so the touch becomes a walk. Stepping on it returns the red rod,
    // which joins the bag behind the blue one.
    play({keys::bluecl, {2, 6}});
    EXPECT_TRUE(standsAt({2, 6}));
    EXPECT_THAT(root.ownTreasure, ElementsAre("bluecl", "redcl"));
    EXPECT_EQ(scene().getChara({2, 6})->currentMotion, motions::none);
}

TEST_F(ItemUse, TheWhirlwindLastsFiveTurnsOfOneStepEach) {
    start(12, {"makimono"});
    play({keys::makimono, {4, 0}});
    EXPECT_FALSE(hero().nowTornesk) << "only a tap on him starts it";
    // The first tap starts the whirlwind. The second tap and the four steps that follow make up
    // its five turns.
    play({tapHero, tapHero});
    // The target is (0, 0) both times, but from (4, 0) each touch brings him only one cell nearer.
    for (const Cell next : {Cell{2, 0}, {0, 0}}) {
        play({{0, 0}});
        EXPECT_TRUE(standsAt(next));
    }
    play({{6, 0}});
    EXPECT_TRUE(hero().nowTornesk && hero().nowSword);

    begin({6, 0});
    EXPECT_NEAR(secondsUntilInput(), 0.8, kTimingSlack) << "no sheathing is waited for";
    EXPECT_TRUE(standsAt({4, 0}));
    // The fifth turn ends the whirlwind and puts the sword away in the same move.
    EXPECT_FALSE(hero().nowTornesk || hero().nowSword);
    EXPECT_EQ(hero().nowDirection, Down);
    begin(tapHero);
    EXPECT_TRUE(hero().nowSwinging) << "once a floor";
}

TEST_F(ItemUse, AnotherSelectionEndsTheWhirlwind) {
    start(12, {"makimono", "redshild"});
    play({keys::makimono, tapHero, keys::redshild});
    EXPECT_FALSE(hero().nowTornesk || hero().nowSword);
}

}  // namespace
}  // namespace velmor
