/*
 * Drives the item selector by real touches in a headless session that carries every described
 * item. The fixture opens it over floor 1, and the tests tap at the icon centres that the selector
 * itself reports. What they observe is the described item, the chosen item and the list of open
 * overlays, whose first entry is the topmost.
 */
#include "game/gameMain/items/ItemSelector.h"

#include <gmock/gmock.h>

#include "game/gameMain/items/itemDescriptions.h"
#include "game/gameMain/scene/scMain.h"
#include "game/utils/clipUtility.h"
#include "host/headless/Session.h"

namespace {

using namespace velmor;
using testing::ElementsAre;
using testing::IsEmpty;

struct Selector : testing::Test {
    host::Session game;

    Selector() {
        std::vector<std::string> all;
        for (const ItemDescription& item : itemDescriptions()) all.emplace_back(item.key);
        game.start(1, all);
        open();
    }

    ItemSelector& selector() { return *game.scene().item.itemSelector; }
    // An item without an icon centre makes value() throw, which fails the test at once instead of
    // tapping a wrong place.
    rt::Point icon(Key item) { return selector().iconCenter(item).value(); }
    void open() { game.tap(160, 430); }
    void tap(Key item) { game.tap(icon(item).x, icon(item).y); }

    void flickLeft() {
        game.down(250, 110);
        game.up(200, 110);
        // Gives the page time to come to rest, as the icon centres move with it.
        game.wait(0.5);
    }

    std::vector<rt::Argb> stripPixels() {
        rt::Bitmap strip(301, 101);
        // The negative offsets bring the picture's point (9, 367) to the corner of the strip, so
        // only the area with the description is compared.
        strip.copy(game.picture(), -9, -367);
        return {strip.pixels().begin(), strip.pixels().end()};
    }
};

TEST_F(Selector, AFirstTapDescribesAndASecondChoosesAlsoAfterReopening) {
    const auto bare = stripPixels();
    tap(keys::matokku);
    const auto mattock = stripPixels();
    tap(keys::sao);
    EXPECT_TRUE(bare != mattock && mattock != stripPixels());

    // A tap here closes the selector without choosing. The rod stays described, which is why a
    // single tap on it is enough after reopening.
    game.tap(260, 80);
    EXPECT_THAT(game.overlays(), IsEmpty());
    EXPECT_EQ(game.root.selectedItem, "");
    open();
    tap(keys::sao);
    EXPECT_EQ(game.root.selectedItem, keys::sao);
    EXPECT_THAT(game.overlays(), IsEmpty());
    EXPECT_TRUE(game.scene().waitTap) << "a touch on the selector reached the board";
}

TEST_F(Selector, OnlyAShortStillTapChooses) {
    struct Press {
        double seconds;
        rt::Point detour;
        rt::Point shift;
        bool chooses;
    };
    // The rod is described beforehand, so any press that counts as a tap would choose it.
    tap(keys::sao);
    const rt::Point at = icon(keys::sao);
    // Holding for 0.27 seconds is too long and 0.25 is not; a shift of 4 is too far and one of 3
    // each way is not. A detour of 30 spoils the tap even if the finger comes back. The accepted
    // press must stay last, since choosing closes the selector.
    for (const auto& [seconds, detour, shift, chooses] : {Press{0.27, {}, {}, false},
                                                          {0, {}, {4, 0}, false},
                                                          {0, {}, {0, -4}, false},
                                                          {0, {-30, 0}, {}, false},
                                                          {0.25, {}, {3, -3}, true}}) {
        game.touch(rt::TouchPhase::Began, at);  // This and the move take a frame each.
        game.touch(rt::TouchPhase::Moved, at + detour);
        game.wait(seconds);
        game.touch(rt::TouchPhase::Ended, at + shift);
        game.wait(0.5);
        ASSERT_EQ(game.root.selectedItem == keys::sao, chooses) << seconds << " " << shift.x;
    }
}

TEST_F(Selector, AnInterruptedTapChoosesNothing) {
    tap(keys::sao);
    game.touch(rt::TouchPhase::Began, icon(keys::sao));
    // The app loses focus between the two halves of the tap. The finger is never lifted, and the
    // selector must still come to rest without a choice.
    game.setActive(false);
    game.setActive(true);
    EXPECT_EQ(game.root.selectedItem, "");
    EXPECT_TRUE(selector().atRest());
}

TEST_F(Selector, PagesHoldSixteenColumnByColumnAndHideTheRest) {
    // Icons are 60 apart. The second item lies below the first, and the sixteenth is at 70 + 180
    // and 144 + 180, so a page is four by four and fills downwards.
    EXPECT_EQ(icon(keys::matokku), (rt::Point{70, 144}));
    EXPECT_EQ(icon(keys::jetboots), (rt::Point{70, 204}));
    EXPECT_EQ(icon(keys::exculiver), (rt::Point{250, 324}));
    // This item belongs to the next page, so a tap at its reported centre must do nothing until
    // the flick brings it to the first place.
    tap(keys::hyperarmor);
    EXPECT_EQ(selector().currentTreasure, "");

    flickLeft();
    EXPECT_EQ(icon(keys::hyperarmor), (rt::Point{70, 144}));
    tap(keys::hyperarmor);
    EXPECT_EQ(selector().currentTreasure, keys::hyperarmor);
}

TEST_F(Selector, AUsedUpItemIsNeitherDescribedNorChosen) {
    // Puts the item into its used-up state directly, without playing a floor to spend it.
    game.scene().item.setItemAlpha(keys::matokku);
    tap(keys::matokku);
    tap(keys::matokku);
    EXPECT_EQ(selector().currentTreasure, "");
    EXPECT_THAT(game.overlays(), ElementsAre("selector"));
}

TEST_F(Selector, TheHintPaperOpensOverItAndShieldsIt) {
    flickLeft();
    tap(keys::hintPaper);
    tap(keys::hintPaper);
    EXPECT_THAT(game.overlays(), ElementsAre("hint", "selector"));
    // The fireball's icon lies beneath the paper, and the tap must not get through. The next tap
    // closes the paper, and the selector still describes the paper without having chosen it.
    tap(keys::fireball);
    game.tap(277, 150);
    EXPECT_THAT(game.overlays(), ElementsAre("selector"));
    EXPECT_EQ(selector().currentTreasure, keys::hintPaper);
    EXPECT_EQ(game.root.selectedItem, "");
}

TEST_F(Selector, EveryDescriptionFitsItsStrip) {
    rt::ArtClip art = game.root.su->newClip("mcTreasure");
    art.gotoAndStop("size2");
    for (const ItemDescription& item : itemDescriptions()) {
        // One clip is refilled for each item, so every text is measured in the same frame and
        // size.
        art.setText("txtDesc", item.text());
        EXPECT_TRUE(art.textsFit()) << item.key;
    }
}

}  // namespace
