// The hint paper, the tutorial panels and the info menu.

#include "game/gameMain/FloorTest.h"
#include "runtime/text/TextField.h"

namespace velmor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Walks the tree depth first in the order of the children, so the texts come out in the order in
// which they are drawn. An object that is neither a text nor a container adds nothing.
void collectTexts(const rt::DisplayObject& object, std::vector<std::string>& texts) {
    if (const auto* field = dynamic_cast<const rt::TextField*>(&object)) {
        texts.push_back(field->text());
    } else if (const auto* group = dynamic_cast<const rt::Container*>(&object)) {
        for (const rt::DisplayObject* child : group->children()) collectTexts(*child, texts);
    }
}

class Overlays : public FloorTest {
protected:
    std::vector<std::string> textsOnTop() const {
        std::vector<std::string> texts;
        // The last child is drawn over the others, so this reads the page on top.
        collectTexts(*root.children().back(), texts);
        return texts;
    }
    void startUntaught(unsigned floor, const Items& items = {}) {
        start(floor, items);
        // Forgets which panels have been shown. They come up when a floor opens, so a life is
        // given up to open it once more with its panels due.
        root.showDesc.clear();
        giveUp();
        ASSERT_TRUE(losesOneLife());
    }
    void dismissPanel() {
        // A panel ignores taps during its first second, so an earlier one would not close it.
        wait(1);
        tap(300, 20);  // On the info button, which must not notice.
    }
};

TEST_F(Overlays, ThePaperEndsTheWalkAndClosesOnlyNearItsButton) {
    start(1);
    // He is sent to (2, 6) but gets no further than (2, 0), where the paper lies.
    play({{4, 0}, {2, 6}});
    // One pixel decides: at 220 the paper stays and at 219 it closes.
    tap(277, 220);
    EXPECT_TRUE(standsAt({2, 0}));
    EXPECT_THAT(overlays(), ElementsAre("hint"));
    tap(277, 219);
    EXPECT_THAT(overlays(), IsEmpty());
    play({{2, 2}, {2, 0}});
    EXPECT_THAT(overlays(), IsEmpty()) << "it is taken once";
}

TEST_F(Overlays, ThePaperSpellsTheAttemptsAnswer) {
    runtime.random.fix(0.5);
    start(6);
    play({{4, 8}});
    EXPECT_THAT(textsOnTop(), ElementsAre("  HINT", "PINDEREL", "WO", "HAKAISEYO!"));
    start(11);
    play({{0, 6}, Down, tapHero, {0, 0}});
    EXPECT_THAT(textsOnTop(), ElementsAre("  HINT", "FANDREL", "HARVEL", "PELMIX"));
}

TEST_F(Overlays, FloorOnesPanelsStayASecondEachAndShowOnce) {
    startUntaught(1);
    // Only half of the first panel's second has gone, so neither the tap on a cell nor the one on
    // the item button may do anything.
    wait(0.5);
    cell(2, 6);
    tap(160, 430);
    EXPECT_THAT(root.showDesc, ElementsAre(1));
    EXPECT_TRUE(standsAt({2, 4}));
    // Closing the first panel brings up the second at once, and that one needs its own second
    // before it can be closed.
    dismissPanel();
    EXPECT_THAT(root.showDesc, ElementsAre(1, 2));
    EXPECT_THAT(overlays(), ElementsAre("tutorial"));
    dismissPanel();
    EXPECT_THAT(overlays(), IsEmpty());

    play({{2, 0}, closeHint, {6, 0}, {6, 4}});
    EXPECT_THAT(overlays(), ElementsAre("tutorial")) << "the first item";
    dismissPanel();
    EXPECT_THAT(overlays(), IsEmpty());
    giveUp();
    // The floor opens again with the record of shown panels kept, so none comes back.
    ASSERT_TRUE(losesOneLife());
    EXPECT_THAT(overlays(), IsEmpty());
}

TEST_F(Overlays, OtherFloorsHaveOnePanelOrNone) {
    for (const unsigned floor : {2, 3, 4, 14}) {
        startUntaught(floor);
        EXPECT_EQ(root.showDesc, floor == 2 ? std::set<unsigned>{} : std::set{floor});
        // On floor 2 no panel is up to catch the tap, which would open the info menu instead.
        if (floor != 2) dismissPanel();
        EXPECT_THAT(overlays(), IsEmpty());
    }
}

TEST_F(Overlays, OnlyTheFirstItemIsExplained) {
    // He starts with an item in hand, so the shield that he fetches is his second and brings no
    // panel.
    startUntaught(8, {"potionofpower"});
    play({keys::potionofpower, {2, 6}, {2, 4}});
    EXPECT_TRUE(root.carries(keys::redshild));
    EXPECT_THAT(overlays(), IsEmpty());
}

TEST_F(Overlays, TheInfoMenuAndItsPagesAnswerByBands) {
    struct Tap {
        rt::Point at;
        std::vector<std::string> up;
    };
    // The taps form one chain, each falling on what the one before left open, so their order
    // matters. They sit on the edges of the bands: x 279 opens the menu and 278 does not, y 170
    // opens a page and 169 does not, and a page closes at 400 and 450 but not at 399 or 451.
    const Tap taps[] = {
        {{278, 20}, {}},       {{300, 42}, {}},        {{279, 41}, {"info"}},  {{5, 141}, {"info"}},
        {{5, 169}, {"info"}},  {{5, 170}, {"page"}},   {{5, 399}, {"page"}},   {{5, 451}, {"page"}},
        {{5, 400}, {}},        {{300, 20}, {"info"}},  {{160, 300}, {"page"}}, {{160, 450}, {}},
        {{300, 20}, {"info"}}, {{160, 409}, {"info"}}, {{160, 460}, {}},
    };
    start(12);
    for (const auto& [at, expected] : taps) {
        tap(at.x, at.y);
        EXPECT_EQ(overlays(), expected) << at.x << ", " << at.y;
    }
    // He is still on his starting cell, so none of the taps went through to the board.
    EXPECT_TRUE(standsAt({6, 0}));

    openInfoMenu();
    tap(160, 330);
    wait(2);
    EXPECT_TRUE(app.isGooglePlay) << "the achievements button signs in";
    EXPECT_THAT(overlays(), testing::Contains("info"));
}

TEST_F(Overlays, GivingUpTheLastLifeEndsTheGame) {
    start(12);
    // Gives up two of the three lives. The third is left out of the loop because the game does not
    // go on after it, and losesOneLife would wait for a restart in vain.
    for (int lives = 3; lives > 1; --lives) {
        giveUp();
        ASSERT_TRUE(losesOneLife());
    }
    giveUp();
    EXPECT_TRUE(waitUntil([&] { return screen() == "gameover"; }));
}

TEST_F(Overlays, NoPageOutlivesItsFloor) {
    const std::tuple<unsigned, Cell, std::string> ends[] = {
        {8, {2, 6}, "start"}, {1, {6, 8}, "start"}, {17, {0, 2}, "fall"}};
    for (const auto& [floor, target, next] : ends) {
        SCOPED_TRACE(floor);
        start(floor);
        // Only begun, so that he is still walking when the menu and the page open over him.
        begin(target);
        openInfoMenu();
        tap(160, 195);
        ASSERT_THAT(overlays(), ElementsAre("page"));
        EXPECT_TRUE(waitUntil([&] { return screen() == next; })) << "the walk goes on beneath it";
        // The one child left is the new screen itself, so the page went away together with its
        // floor.
        EXPECT_EQ(root.children().size(), 1u);
    }
}

TEST_F(Overlays, ADeathClosesThePaper) {
    start(1);
    play({{2, 0}});
    giveUp();
    // giveUp returns without waiting, so the paper has to be gone while the death is still being
    // heard.
    EXPECT_TRUE(dying());
    EXPECT_EQ(root.children().size(), 1u);
}

}  // namespace
}  // namespace velmor
