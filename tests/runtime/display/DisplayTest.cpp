/*
 * Drives a whole runtime over a fake host to check where touches land, how long display objects
 * live and when a new frame is due; a last test packs a texture atlas without a runtime. Touches
 * go in through runtime.touch, and handlers bound to an object's life record in order who heard
 * them or at which point. Objects made by a container are owned by the scene, and discarding them
 * takes effect in memory only once the event is over.
 */
#include <gmock/gmock.h>

#include "runtime/display/Quad.h"
#include "runtime/display/TextureAtlas.h"
#include "support/FakeHost.h"

namespace {

using rt::TouchPhase;
using testing::ElementsAre;

struct Display : testing::Test {
    FakeHost host;
    rt::Runtime runtime{host, 1};
    rt::Stage& stage = runtime.screen.stage;
    std::vector<std::string> heard;

    void listen(rt::DisplayObject& object, const std::string& name) {
        object.touched.connect(
            object.life().bind([this, name](rt::Touch) { heard.push_back(name); }));
    }
};

TEST_F(Display, ATouchStaysWithTheTopmostObjectHitAndBubbles) {
    auto& below = stage.make<rt::Quad>(100, 100, 0);
    auto& group = stage.make<rt::Container>();
    auto& mirrored = group.make<rt::Quad>(20, 20, 0);
    // Scaled by -1 about x = 50, the 20 wide quad covers x from 30 to 50, so the touch at 40 hits
    // it.
    mirrored.x = 50;
    mirrored.scaleX = -1;
    stage.make<rt::Quad>(100, 100, 0).visible = false;
    listen(below, "below");
    listen(mirrored, "mirrored");
    listen(stage, "stage");
    runtime.touch(TouchPhase::Began, {40, 10});
    // This point lies outside mirrored, which still hears the end because it took the beginning.
    runtime.touch(TouchPhase::Ended, {90, 90});
    // The clip ends at x = 35, so the same touch at 40 now misses the group and falls through to
    // below.
    group.clipRect = rt::Rect{0, 0, 35, 35};
    runtime.touch(TouchPhase::Began, {40, 10});
    EXPECT_THAT(heard, ElementsAre("mirrored", "stage", "mirrored", "stage", "below", "stage"));
}

TEST_F(Display, AHandlerMayRebuildTheListThatHoldsIt) {
    auto& list = stage.make<rt::Container>();
    auto& row = list.make<rt::Quad>(50, 50, 0);
    // The row discards itself while its own handler runs and is written to afterwards, so its
    // memory must last until the event ends. The touch still bubbles to the list, and the next one
    // finds the new row.
    row.touched.connect(row.life().bind([&](rt::Touch) {
        runtime.discardChildren(list);
        listen(list.make<rt::Quad>(50, 50, 0), "new row");
        row.x = 1;
    }));
    listen(list, "list");
    runtime.touch(TouchPhase::Began, {10, 10});
    runtime.touch(TouchPhase::Ended, {10, 10});
    EXPECT_THAT(heard, ElementsAre("list", "new row", "list"));
}

TEST_F(Display, ABorrowedChildOutlivesWhatShowsIt) {
    // The body lives on the stack, so the scene has to let go of it rather than delete it.
    rt::Quad body(1, 1, 0);
    auto& scene = stage.make<rt::Container>();
    scene.addChild(body);
    runtime.discard(scene);
    // A discarded scene goes at the end of an event; with no touch here, the test ends one by
    // hand.
    runtime.endEvent();
    EXPECT_EQ(body.parent(), nullptr);
}

TEST_F(Display, TheOverlayTakesTouchesInScreenPixelsAndTheStageInItsOwn) {
    // The stage is shown from x = 100 at half its size, so the screen point (110, 30) is (10 * 2,
    // 30 * 2) = (20, 60) on the stage.
    runtime.screen.fit({100, 0, 160, 240}, {320, 480});
    std::vector<rt::Point> points;
    const auto record = [&](rt::Touch touch) { points.push_back(touch.at); };
    runtime.screen.overlay.make<rt::Quad>(120, 20, 0).touched.connect(stage.life().bind(record));
    stage.touched.connect(stage.life().bind(record));
    runtime.touch(TouchPhase::Began, {110, 10});
    // Below the 20 high quad, yet still the overlay's touch; the next one begins there and so
    // reaches the stage.
    runtime.touch(TouchPhase::Ended, {110, 30});
    runtime.touch(TouchPhase::Began, {110, 30});
    EXPECT_THAT(points, ElementsAre(rt::Point{110, 10}, rt::Point{110, 30}, rt::Point{20, 60}));
}

TEST_F(Display, OnlyAChangedPictureIsHandedOutAndSharedSheetsShareABatch) {
    const auto texture = rt::Texture::fromBitmap({4, 4});
    stage.make<rt::Image>(texture);
    auto& image = stage.make<rt::Image>(texture);
    const rt::Frame* frame = runtime.nextFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->stage.batches.size(), 1u);
    EXPECT_EQ(runtime.nextFrame(), nullptr);
    image.setAlpha(0.5);
    EXPECT_NE(runtime.nextFrame(), nullptr);
}

TEST(TextureAtlas, KeepsEveryPictureApartAndLeavesOutWhatDoesNotFit) {
    std::vector<rt::NamedBitmap> bitmaps;
    for (unsigned i = 1; i <= 30; ++i) {
        // Each picture is filled with its own number, and sizes vary from 3 to 21 by 3 to 15: the
        // first is 10 by 8.
        bitmaps.push_back({std::to_string(i), rt::Bitmap(3 + i * 7 % 19, 3 + i * 5 % 13, i)});
    }
    bitmaps.push_back({"huge", rt::Bitmap(127, 127)});
    const rt::TextureAtlas atlas(bitmaps, {128, 128}, 1);
    EXPECT_FALSE(atlas.getTexture("huge"));
    for (unsigned i = 1; i <= 30; ++i) {
        const rt::Texture texture = atlas.getTexture(std::to_string(i));
        ASSERT_TRUE(texture);
        // A picture drawn over another would leave fewer pixels of that number than its area.
        EXPECT_EQ(std::ranges::count(texture.sheet->pixels(), i),
                  texture.width() * texture.height());
        EXPECT_EQ(texture.sheet->at(texture.region.x, texture.region.y), i);
        EXPECT_EQ(texture.sheet->at(texture.region.x - 1, texture.region.y), 0u);
    }
}

}  // namespace
