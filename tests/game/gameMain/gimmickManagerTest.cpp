/*
 * Checks the completion percentage that comes from the items carried, the marks kept from earlier
 * tallies and the victory. Each tally also records marks, so when it is called matters as well as
 * what he carries at the time.
 */
#include "game/gameMain/gimmickManager.h"

#include "game/gameMain/FloorTest.h"

namespace velmor {
namespace {

class CompletionRecord : public FloorTest {
protected:
    unsigned tally() {
        root.gimmick->setResult();
        return root.gimmick->percent;
    }
};

TEST_F(CompletionRecord, AnItemCountsForItselfAndForWhatWasTradedForIt) {
    // The total is 30 and fractions are cut off: one mark gives 3, two give 6 and three give 10.
    // The flower alone counts as two, and adding the dog leaves it at 6.
    const std::pair<Items, unsigned> runs[] = {
        {{"kanmuri"}, 3},
        {{"flower"}, 6},
        {{"dog", "flower"}, 6},
        {{"makimono", "redcl"}, 10},
        {{"fireball", "zeni", "hintPaper", "nerith", "rukamon"}, 0},
    };
    for (const auto& [items, percent] : runs) {
        start(12, items);
        EXPECT_EQ(tally(), percent) << items.front();
    }
}

TEST_F(CompletionRecord, AMarkOutlastsItsItemOnceTallied) {
    for (const bool talliedBefore : {true, false}) {
        start(2, {"dog"});
        if (talliedBefore) tally();
        // The dog is used up here, so the second tally can count it only by a mark that an earlier
        // one left.
        play({keys::dog, {0, 6}});
        EXPECT_EQ(tally(), talliedBefore ? 3u : 0u);
    }
}

TEST_F(CompletionRecord, TheVictoryCountsForTheRodsAndTheHeroine) {
    start(20, {"sucubus", "kanmuri", "redcl", "bluecl", "greencl"});
    play({keys::sucubus, {0, 8}, keys::kanmuri, {0, 8}, {0, 8}});
    // No item acts while a pick-up is blinking, so the blink has to end before the next items are
    // used.
    waitOutPickUp();
    play({keys::nerith, {0, 4}, keys::redcl, {2, 2}, keys::bluecl, {2, 4}, {4, 4}});
    play({keys::greencl, {2, 6}});
    ASSERT_TRUE(waitUntil([&] { return screen() == "ending"; }));
    // Two items, the dress, three rods, the heroine and the victory itself.
    EXPECT_EQ(root.gimmick->percent, 8u * 100 / 30);

    start(20);
    EXPECT_EQ(tally(), 0u);
}

}  // namespace
}  // namespace velmor
