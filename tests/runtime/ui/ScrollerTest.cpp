/*
 * Drags and flicks a paged grid and a list, then checks their offset at once or after `settle` has
 * given the motion a second to end. A `drag` halts before the finger is lifted, so position
 * decides where it ends, while a `flick` is lifted in motion and its direction counts.
 */
#include "runtime/ui/List.h"
#include "runtime/ui/TiledPages.h"
#include "support/ControlTest.h"

namespace {

using namespace rt::ui;
using rt::TouchPhase;

/// Three pages, each 200 wide.
struct Pages : ControlTest {
    TiledPages& pages = root.make<TiledPages>(theme, TiledPages::Grid{2, 2, {40, 40}, 20, 10});

    Pages() {
        pages.setSize(200, 200);
        // Four tiles fit on a page, so nine take three pages.
        fill(9);
    }

    void fill(int count) {
        std::vector<std::unique_ptr<rt::DisplayObject>> tiles;
        while (count-- > 0) tiles.push_back(std::make_unique<rt::Quad>(40, 40, 0));
        pages.setTiles(std::move(tiles));
    }
};

TEST_F(Pages, FollowTheFingerAndGiveWayLessBeyondAnEnd) {
    pull({150, 50}, {80, 90});
    // The two columns and their gap take 100 of the 200, so the first tile rests at x 50. The
    // finger's 40 downwards leave y alone.
    EXPECT_EQ(frameOf(*pages.tiles()[0]), (rt::Rect{50 - 70, 10, 40, 40}));
    touch(TouchPhase::Moved, {240, 90});
    // The finger is now 90 to the right of where it came down, but the pages give way by just 30.
    EXPECT_EQ(pages.offset(), -30);
    EXPECT_FALSE(pages.atRest());
}

TEST_F(Pages, SnapToTheNearestPageOrTurnOnAFlick) {
    struct Step {
        bool flicked;
        double distance;
        int page;
    };
    // The steps build on one another. A drag of 95 stays short of half a page and one of 105
    // passes it. From page 1, dragging back by 190 leaves an offset of 10, nearest to page 0.
    // Flicks beyond either end stay on the end page.
    for (const auto [flicked, distance, page] : {Step{false, -95, 0},
                                                 {false, -105, 1},
                                                 {true, -20, 2},
                                                 {true, -20, 2},
                                                 {true, 20, 1},
                                                 {false, 190, 0},
                                                 {true, 20, 0}}) {
        const rt::Point from{110, 150};
        const rt::Point to{from.x + distance, from.y};
        flicked ? flick(from, to) : drag(from, to);
        settle();
        EXPECT_EQ(pages.offset(), page * 200) << distance;
        EXPECT_TRUE(pages.atRest());
    }
}

TEST_F(Pages, ComeToRestThroughACancelledTouchAPurgeAndAStoppedRenderer) {
    // The pull leaves the offset at 120, nearer to 200 than to 0, and the snap there must need
    // neither the renderer nor anything that a purge drops.
    pull({180, 50}, {60, 50});
    runtime.setActive(false);
    runtime.stopRenderer();
    runtime.clock.purge();
    settle();
    EXPECT_TRUE(pages.atRest());
    EXPECT_EQ(pages.offset(), 200);
}

TEST_F(Pages, KeepThePageInViewWhileItExists) {
    for (int i = 0; i < 2; ++i) {
        flick({150, 50}, {100, 50});
        settle();
    }
    // Twelve tiles still make three pages, so page 2 stays. Eight make two, so the view falls back
    // to the last one, at 200. No frame runs in between, so the offset is right at once.
    fill(12);
    EXPECT_EQ(pages.offset(), 400);
    fill(8);
    EXPECT_EQ(pages.offset(), 200);
    fill(0);
    EXPECT_EQ(pages.offset(), 0);
}

using Lists = ControlTest;

TEST_F(Lists, SelectOnATapButNotOnADragAndGlideNoFurtherThanTheirEnd) {
    auto& list = root.make<List>(theme, std::vector<ListItem>(10), 40);
    list.setSize(200, 100);
    drag({50, 90}, {50, 30});
    EXPECT_EQ(list.selectedIndex(), List::kNone);
    // The list was dragged up by 60, so y 30 is 90 down the content, in the row from 80 to 120.
    tap({50, 30});
    EXPECT_EQ(list.selectedIndex(), 2);

    tap({50, 150});  // A row lies there, but is clipped.
    EXPECT_EQ(list.selectedIndex(), 2);
    flick({50, 90}, {50, 10});
    settle();
    // Ten rows of 40 less the visible 100.
    EXPECT_EQ(list.offset(), 300);
}

}  // namespace
