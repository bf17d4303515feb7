/*
 * Checks `host::capture` on small scenes, read back as rows of letters or as sums of red. Each
 * test fits a stage into a view and compares the picture with positions worked out from the scale.
 */
#include "host/sdl/Capture.h"

#include <gtest/gtest.h>

#include "runtime/display/Quad.h"

namespace {

constexpr rt::Argb kBlack = 0xFF000000, kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF;

/// One letter to a pixel, and "?" for a blend.
std::string rowOf(const rt::Bitmap& picture, int y) {
    std::string letters;
    for (int x = 0; x < picture.width(); ++x) {
        const rt::Argb p = picture.at(x, y);
        letters += p == kBlack ? '.' : p == kRed ? 'R' : p == kGreen ? 'G' : p == kBlue ? 'B' : '?';
    }
    return letters;
}

TEST(Capture, MirrorsClipsAndCutsTheStageAtItsViewAndLaysTheOverlayOnTop) {
    rt::Graveyard graveyard;
    rt::Screen screen({16, 8}, graveyard);
    // The 6 by 4 stage is doubled and starts at pixel 2, so stage x lands on 2 + 2x. The image at
    // 5 starts at pixel 12, and its green half falls outside the view.
    screen.fit({2, 0, 12, 8}, {6, 4});
    rt::Bitmap pair(2, 1, kRed);
    pair.fillRect({1, 0, 1, 1}, kGreen);
    const auto texture = rt::Texture::fromBitmap(pair);

    screen.stage.make<rt::Image>(texture, rt::Point{-1, 0});
    screen.stage.make<rt::Image>(texture, rt::Point{5, 0});
    screen.stage.make<rt::Image>(texture, rt::Point{3, 1}).scaleX = -1;
    auto& window = screen.stage.make<rt::Container>();
    window.clipRect = {1, 2, 2, 2};
    window.make<rt::Quad>(6, 4, kRed);
    // The overlay is placed in screen pixels, so it starts left of the view and hides pixel 4 of
    // the red window.
    screen.overlay.make<rt::Quad>(5, 1, kBlue).y = 7;

    const rt::Bitmap picture = host::capture(screen);
    EXPECT_EQ(rowOf(picture, 0), "..GG........RR..");
    EXPECT_EQ(rowOf(picture, 2), "....GGRR........");
    EXPECT_EQ(rowOf(picture, 4), "....RRRR........");
    EXPECT_EQ(rowOf(picture, 7), "BBBBBRRR........");
}

TEST(Capture, KeepsPixelsEvenAtAFractionalScale) {
    rt::Graveyard graveyard;
    rt::Screen screen({50, 10}, graveyard);
    screen.fit({0, 0, 50, 10}, {20, 4});
    for (int x = 1; x < 20; x += 3) screen.stage.make<rt::Quad>(1, 4, kRed).x = x;

    const rt::Bitmap picture = host::capture(screen);
    for (int stripe = 0; stripe < 6; ++stripe) {
        // Stripes are 2.5 pixels wide and 7.5 apart, so each range of 7 or 8 pixels holds one, and
        // half-covered pixels count by their share of red.
        double width = 0;
        for (int x = stripe * 15 / 2; x < (stripe + 1) * 15 / 2; ++x) {
            width += (picture.at(x, 5) >> 16 & 0xFF) / 255.0;
        }
        EXPECT_NEAR(width, 2.5, 0.25) << stripe;
    }
}

}  // namespace
