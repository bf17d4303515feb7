/*
 * Lays out small HTML texts and checks their pixels and links, then follows taps through a view on
 * the runtime's overlay. WebPage is tested by itself, from text to picture and link lookup.
 * WebView is tested with touches, a listener that may cancel a change, and the resulting location.
 */
#include "runtime/web/WebView.h"

#include <gmock/gmock.h>

#include "runtime/web/WebPage.h"
#include "support/FakeHost.h"

namespace {

constexpr rt::Argb kWhite = 0xFFFFFFFF;

TEST(WebPage, ScalesItsPictureAndItsLinksFromTheViewportWidthToTheView) {
    rt::WebPage page(R"(<meta name="viewport" content="width=100"><body style="margin: 0">
        <a href="to?a&amp;b" style="display: block; margin-left: 10px; width: 20px; height: 10px;
                                    background: #F00"></a>)",
                     {300, 150});
    // A viewport of 100 in a view of 300 scales by 3, so the link covers x 30 to 90 and y 0 to 30.
    // The pixels lie on both sides of those edges.
    const rt::Bitmap picture = page.paint();
    EXPECT_EQ(picture.at(29, 29), kWhite);
    EXPECT_EQ(picture.at(30, 29), 0xFFFF0000);
    EXPECT_EQ(picture.at(89, 30), kWhite);
    EXPECT_EQ(page.linkAt({85, 25}), "to?a&b");
    EXPECT_EQ(page.linkAt({95, 25}), "");
}

TEST(WebPage, WrapsKana) {
    rt::WebPage page(R"(<body style="margin: 0"><a href="x">あいうえおかきくけこ</a>)", {64, 64});
    // The text has no space to break at, so a link this far down shows that it was broken between
    // letters.
    EXPECT_EQ(page.linkAt({8, 40}), "x");
}

TEST(WebPage, IsEmptyForAMalformedText) {
    for (const char* html :
         {"", "</div></html><a href=", "<img src='clips/none.svg'><link href=none",
          "<style>a{{;:", "<!-- \xFF\xFE", "<meta name=viewport>"}) {
        rt::WebPage page(html, {30, 20});
        const rt::Bitmap picture = page.paint();
        // Whatever the text, the page must still paint its full size in white and offer no link.
        EXPECT_EQ(std::ranges::count(picture.pixels(), kWhite), 30 * 20) << html;
        EXPECT_EQ(page.linkAt({10, 10}), "") << html;
    }
}

TEST(WebView, FollowsATappedLinkUnlessTheChangeIsCancelled) {
    FakeHost host;
    rt::Runtime runtime(host, 1);
    const std::string ad = "file:///app/assets/nend_velmor320x50_iphone.html";
    rt::WebView view;
    view.setViewport({0, 100, 320, 50});
    view.load(ad);
    runtime.screen.overlay.addChild(view);

    std::vector<std::string> changes;
    view.locationChanging.connect(view.life().bind([&](rt::LocationChange& change) {
        // Evaluated before the address is stored, so just the first change is cancelled.
        change.cancelled = changes.empty();
        changes.push_back(change.address);
    }));
    const auto press = [&](double liftY) {
        runtime.touch(rt::TouchPhase::Began, {160, 125});
        runtime.touch(rt::TouchPhase::Ended, {160, liftY});
    };

    // The view ends at y 150, so the finger is lifted outside it.
    press(200);
    EXPECT_TRUE(changes.empty()) << "the finger slid off the link";
    press(125);
    EXPECT_EQ(view.location(), ad);
    press(125);
    press(125);
    ASSERT_EQ(changes.size(), 2U) << "the page that is missing has no link";
    // The first change was cancelled and left the location alone, and the second went through. The
    // fourth press finds nothing to follow.
    EXPECT_EQ(view.location(), changes.back());
}

}  // namespace
