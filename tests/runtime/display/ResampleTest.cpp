/*
 * Scales a row of two pixels to various widths and checks how colours mix where a source edge
 * falls inside a target pixel.
 */
#include "runtime/display/Resample.h"

#include <gmock/gmock.h>

namespace {

std::vector<rt::Argb> stretched(rt::Argb left, rt::Argb right, int width) {
    rt::Bitmap pair(2, 1, left);
    pair.fillRect({1, 0, 1, 1}, right);
    const rt::Bitmap result = rt::resample(pair, {width, 3});
    // The height grows from 1 to 3, so the last row shows that the stretch reaches the bottom.
    const auto lastRow = result.pixels().last(width);
    return {lastRow.begin(), lastRow.end()};
}

TEST(Resample, BlendsOnlyThePixelThatAnEdgeFallsIn) {
    constexpr rt::Argb kRed = 0xFFFE0000, kBlue = 0xFF0000FE;
    EXPECT_THAT(stretched(kRed, kBlue, 4), testing::ElementsAre(kRed, kRed, kBlue, kBlue));
    // Each target pixel spans 0.4 of a source pixel; the middle one, from 0.8 to 1.2, takes half
    // of each, and half of FE is 7F.
    EXPECT_THAT(stretched(kRed, kBlue, 5),
                testing::ElementsAre(kRed, kRed, 0xFF7F007F, kBlue, kBlue));
    // Colours are weighted by alpha: the alpha halves to 7F while the red stays FE.
    EXPECT_THAT(stretched(kRed, 0x0000FF00, 1), testing::ElementsAre(0x7FFE0000))
        << "a transparent pixel must not tint its neighbour";
}

}  // namespace
