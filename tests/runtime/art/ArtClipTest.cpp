/*
 * Tests clips of art mostly through the bitmaps they draw: that clips do not share their changes,
 * that frames, cut-outs and sizes come out right, and that unknown names throw.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "runtime/art/ArtLibrary.h"
#include "runtime/art/Artwork.h"

namespace rt {
namespace {

// Compares the pixels in order, not the width and height, so it suits clips of the same art.
bool lookAlike(const ArtClip& a, const ArtClip& b) {
    return std::ranges::equal(a.toBitmap().pixels(), b.toBitmap().pixels());
}

TEST(ArtClip, ChangesDoNotReachOtherClipsOfTheSameArt) {
    ArtLibrary library;
    ArtClip filled = library.newClip("mcInfo");
    ArtClip trimmed = library.newClip("mcInfo");
    filled.setText("txtFloor", "FLOOR1");
    trimmed.setVisible("btGoogle", false);

    // Comes from a library of its own, so a change that leaked into the art of the first library
    // could not spoil the comparison.
    const ArtClip pristine = ArtLibrary().newClip("mcInfo");
    EXPECT_FALSE(lookAlike(filled, pristine));
    EXPECT_FALSE(lookAlike(trimmed, pristine));
    // A clip made after the changes must look untouched as well.
    EXPECT_TRUE(lookAlike(library.newClip("mcInfo"), pristine));
    trimmed.setVisible("btGoogle", true);
    EXPECT_TRUE(lookAlike(trimmed, pristine));
}

TEST(ArtClip, ShowsOneFrameAndMeasuresTextInItsField) {
    ArtClip clip = ArtLibrary().newClip("mcTreasure");
    clip.setText("txtDesc", std::string(180, 'x'));
    // The shift leaves the alpha byte: 0xFF is opaque, 0 fully transparent. The same point is
    // covered in the first frame and empty in "size2", which shows that only one frame is drawn.
    EXPECT_EQ(clip.toBitmap().at(400, 50) >> 24, 0xFFu);
    EXPECT_TRUE(clip.textsFit());

    clip.gotoAndStop("size2");
    EXPECT_EQ(clip.toBitmap().at(400, 50) >> 24, 0u);
    // The same 180 letters are now too much, so the measure must follow the field of the current
    // frame.
    EXPECT_FALSE(clip.textsFit());
}

TEST(ArtClip, CutsOutAChildWithoutWhatLiesBehindIt) {
    const auto [bitmap, at] = ArtLibrary().newClip("mcAdvertise").cutOut("button");
    EXPECT_EQ(at, (Point{40, 410}));
    EXPECT_EQ((Size{bitmap.width(), bitmap.height()}), (Size{240, 50}));
    // A transparent corner shows that the background was not cut out along with the button.
    EXPECT_EQ(bitmap.at(0, 0) >> 24, 0u);
}

TEST(ArtClip, HasTheWholePixelsOfItsStatedSize) {
    // Red up to the stated size cut to whole pixels, blue in the fractions beyond: a picture that
    // was scaled to fit, not cut, would show blue at its edges.
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="300.7" height="100.2">
        <rect x="0" y="0" width="400" height="200" fill="#0000FF"/>
        <rect x="0" y="0" width="300" height="100" fill="#FF0000"/></svg>)";
    const Bitmap bitmap = ArtClip(std::make_shared<const Artwork>("cut", svg)).toBitmap();
    EXPECT_EQ((Size{bitmap.width(), bitmap.height()}), (Size{300, 100}));
    EXPECT_TRUE(
        std::ranges::all_of(bitmap.pixels(), [](Argb pixel) { return pixel == 0xFFFF0000; }));
}

// The two failures differ in type: a missing clip is a runtime_error, a missing child an
// invalid_argument.
TEST(ArtClip, RefusesNamesThatTheArtLacks) {
    ArtLibrary library;
    EXPECT_THROW(library.newClip("nothing"), std::runtime_error);
    EXPECT_THROW(library.newClip("mcInfo").setText("nothing", ""), std::invalid_argument);
}

}  // namespace
}  // namespace rt
