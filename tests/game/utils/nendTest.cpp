/*
 * Tests the advertisements: the large one that covers a lost game and the banner beside the stage.
 * A test loses a game to bring up the large one, then waits and taps as a player would, and reads
 * the result from the overlays, the current screen and the addresses handed to the browser. Ads
 * are placed by the screen and not by the stage, so the helpers aim in screen pixels and convert.
 * Device and system name decide which page is loaded and whether there is a banner.
 */
#include "game/utils/nend.h"

#include <gmock/gmock.h>

#include "host/headless/Session.h"

namespace {

using namespace velmor;
using testing::ElementsAre;

Settings on(std::string_view device) {
    Settings settings = Settings::builtIn();
    settings.device = device;
    return settings;
}

// Session::tap expects stage units, so a spot in screen pixels has to be converted first.
void tapScreen(host::Session& game, double x, double y) {
    const rt::Point at = game.runtime.screen.toStage({x, y});
    game.tap(at.x, at.y);
}

void tapMiddle(host::Session& game, rt::Rect area) {
    tapScreen(game, area.x + area.width / 2, area.y + area.height / 2);
}

// The button sits 435/480 down the backdrop whatever its size: 870 pixels below the top of one
// that is 960 high.
void tapClose(host::Session& game) {
    const rt::PixelRect backdrop = game.app.fit.adBackdrop();
    tapScreen(game, backdrop.width / 2, backdrop.y + backdrop.height * 435 / 480);
}

void loseGame(host::Session& game) {
    game.start(1);
    game.root.setGameover();
}

TEST(Ad, ClosesOnlyAfterThreeSecondsOnEveryScreenShapeAndEveryTime) {
    for (const rt::Size size : {rt::Size{320, 480}, {1080, 2400}, {768, 1024}, {1920, 1080}}) {
        host::Session game({.size = size});
        // The second showing proves that the three seconds are counted anew.
        for (int showing = 0; showing < 2; ++showing) {
            SCOPED_TRACE(size.height);
            loseGame(game);
            game.wait(2.9);
            tapClose(game);
            EXPECT_THAT(game.overlays(), ElementsAre("ad"));
            game.wait(0.1);
            // The time is up by now, but a tap at the left edge, beside the button, must not close
            // the ad.
            tapScreen(game, 5, size.height * 0.9);
            EXPECT_THAT(game.overlays(), ElementsAre("ad"));
            tapClose(game);
            EXPECT_TRUE(game.runtime.screen.overlay.children().empty());
            EXPECT_TRUE(game.host.opened.empty()) << "the share button lies under the close button";
            game.tap(160, 275);
            EXPECT_EQ(game.screen(), "title");
        }
    }
}

TEST(Ad, LeavesNoDeadButtonInSightOnAWideScreen) {
    host::Session game({.size = {800, 480}});
    loseGame(game);
    const rt::Bitmap picture = game.picture();
    // Column 400 is the middle of the picture. ASSERT stops at the first row that is not black
    // instead of reporting up to 480 of them.
    for (int y = 0; y < 480; ++y) ASSERT_EQ(picture.at(400, y), 0xFF000000) << y;
}

TEST(Ad, ItsLinkOpensTheBrowserAndHidesItButKeepsThePage) {
    host::Session game({.size = {480, 800}});
    for (int showing = 0; showing < 2; ++showing) {
        loseGame(game);
        tapMiddle(game, game.app.fit.rectangleAd());
        // Taking the list out empties it, so the second showing is judged by its own tap.
        EXPECT_THAT(std::exchange(game.host.opened, {}), ElementsAre(game.app.settings.adLink));
        EXPECT_TRUE(game.overlays().empty());
        EXPECT_EQ(game.screen(), "gameover");
    }
}

TEST(Ad, ItsLinkReachesTheBrowserOnlyAsAWebAddress) {
    const std::pair<std::string, bool> links[] = {
        {"https://example.com/a?b=c", true}, {"HTTP://example.com/", true},
        {"file:///etc/passwd", false},       {"--help", false},
        {"javascript:alert(1)", false},      {"httpx://example.com/", false},
        {"/assets/other.html", false},       {"", false},
    };
    for (const auto& [link, opens] : links) {
        host::Session game;
        loseGame(game);
        rt::LocationChange change{link};
        game.app.banner300x250->webView.locationChanging.emit(change);
        // The page itself must stay where it is, so the change is cancelled even for a link that
        // opens in the browser. The httpx link shows that matching the first four letters is not
        // enough, and HTTP that capitals do not matter.
        EXPECT_TRUE(change.cancelled) << link;
        EXPECT_EQ(game.host.opened, opens ? std::vector{link} : std::vector<std::string>{}) << link;
        EXPECT_EQ(game.host.logged.size(), opens ? 0U : 1U) << link;
        EXPECT_TRUE(game.overlays().empty()) << link;
    }
}

TEST(Ad, AMissingPageLeavesAnEmptyViewThatCanBeClosed) {
    host::Session game({}, on("toaster"));
    loseGame(game);
    // White shows that the view is there although it has no page.
    EXPECT_EQ(game.picture().at(160, 240), 0xFFFFFFFF);
    game.tap(160, 240);
    game.wait(3);
    tapClose(game);
    EXPECT_TRUE(game.overlays().empty());
    EXPECT_TRUE(game.host.opened.empty());
}

TEST(Ad, TheBannerNeedsAStripAndADeviceOtherThanAndroid) {
    EXPECT_FALSE(host::Session({.size = {480, 800}}).app.banner);
    EXPECT_FALSE(host::Session({}, on(devices::iphone)).app.banner);

    host::Session game({.size = {480, 800}, .osName = "iPhone OS 9"}, on(devices::iphone));
    EXPECT_EQ(game.app.banner->path, "file:///app/assets/nend_velmor320x50_iphone.html");
    // On 480x800 the stage of 320x480 grows by 1.5 to 480x720. The banner of 320x50 becomes 480x75
    // and lies at the very bottom, from 800 - 75 = 725.
    tapMiddle(game, {0, 725, 480, 75});
    EXPECT_THAT(game.host.opened, ElementsAre(game.app.settings.adLink));
    // Unlike the large ad, the banner stays after its link has been followed.
    EXPECT_TRUE(game.app.banner->webView.stage());
}

TEST(Ad, LoadsTheAddressOfItsSystemAndReloadsOnEverySecondRequest) {
    const host::Session windows({.osName = "Windows 10"});
    EXPECT_EQ(windows.app.banner300x250->path, windows.app.settings.makerAdPage);

    host::Session game;
    const rt::WebView& view = game.app.banner300x250->webView;
    // The first request leaves the count at 1, the second raises it to 2, the third changes
    // nothing and the fourth makes it 3.
    for (const int loads : {1, 2, 2, 3}) {
        game.app.exeNend(ads::reload);
        EXPECT_EQ(view.loadCount(), loads);
    }
    EXPECT_EQ(view.location(), "file:///android_asset/assets/nend_velmor300x250_android.html");

    nend flat(game.app);
    // An area without height keeps the view off the stage and loads nothing.
    flat.init(nend::kBanner, {0, 0, 320, 0});
    EXPECT_FALSE(flat.webView.stage());
    EXPECT_EQ(flat.webView.loadCount(), 0);
}

}  // namespace
