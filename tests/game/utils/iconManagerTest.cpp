/*
 * Tests the game's pictures: the colours given to characters, the drawing of a pattern into
 * pixels, and the catalogue that a session holds. The catalogue is compared with the built-in
 * entries read afresh from their text, so a lost frame or a wrong size shows without a look at the
 * image. Fixed counts at the end notice an entry that disappears.
 */
#include "game/utils/iconManager.h"

#include <gmock/gmock.h>

#include "game/uiUtility.h"
#include "game/utils/SpriteEntry.h"
#include "host/headless/Session.h"

namespace velmor {
namespace {

TEST(Palette, GivesEachCharacterItsColourAndEachLevelItsOpacity) {
    // Alpha is 255 * level / 10 rounded down: level 5 gives 127, which is 0x7F, and level 1 gives
    // 25, which is 0x19. Level 11 is out of range and gives 0, as level 0 does.
    const struct {
        std::string_view character;
        bool withAlpha;
        unsigned level;
        rt::Argb color;
    } cases[] = {
        {"l", false, 3, 0xFF0000},   {"l", true, 10, 0xFFFF0000}, {"l", true, 5, 0x7FFF0000},
        {"A", true, 1, 0x19FFA542},  {"H", true, 0, 0xFFFFFF},    {"H", true, 11, 0xFFFFFF},
        {"Z", true, 10, 0xFF000000}, {"", true, 10, 0xFF000000},  {"ab", false, 10, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(uiUtility::getColor(c.character, c.withAlpha, c.level), c.color)
            << c.character << c.level;
    }
}

TEST(Catalogue, DrawsColumnAfterColumnAndMirrorsBeforeItShifts) {
    constexpr rt::Argb grey = 0xFF666666;
    constexpr rt::Argb blue = 0xFF0000FF;
    const auto pixels = [](const rt::Bitmap& b) {
        return std::vector(b.pixels().begin(), b.pixels().end());
    };
    using testing::ElementsAre;
    // The first two characters fill the left column from the top, so 1 stands above 2, while the
    // pixels are listed row by row.
    EXPECT_THAT(pixels(iconManager::getPixels("1200", 2, 2)), ElementsAre(grey, 0, blue, 0));
    EXPECT_THAT(pixels(iconManager::getPixels("1200", 2, 2, 1, true, false, 0, -1)),
                ElementsAre(0, blue, 0, 0));
    // Mirrored both ways, the right column comes to the left with 2 above 1, and the shift by 1
    // moves it right again. Shifted first, it would leave the picture and nothing would be drawn.
    EXPECT_THAT(pixels(iconManager::getPixels("0012", 2, 2, 1, true, true, 1, 0)),
                ElementsAre(0, blue, 0, grey));
    EXPECT_THAT(pixels(iconManager::getPixels("", 1, 1, 2)), testing::Each(0xFF000000));
}

TEST(Catalogue, HoldsEveryEntryWithEveryFrameInItsAtlas) {
    host::Session session;
    session.start(1);
    const iconManager& ico = *session.root.ico;
    int animated = 0;
    for (const std::string_view text : iconManager::builtInEntries()) {
        const SpriteEntry entry = readSpriteEntry(text, *session.root.cgi);
        SCOPED_TRACE(entry.name);
        EXPECT_EQ(ico.getTexture(entry.name).width(), entry.width * 3);
        EXPECT_FALSE(entry.patterns.empty());
        const iconData* record = ico.getRecord(entry.name);
        if (!record) continue;
        ++animated;
        for (const MotionData& motion : record->motion) {
            for (const auto& frame : motion.frame)
                EXPECT_FALSE(entry.pattern(frame.pattern).empty());
            for (const auto& frame : motion.clipFrames) EXPECT_TRUE(frame.texture);
        }
    }
    EXPECT_EQ(iconManager::builtInEntries().size(), 130u);
    EXPECT_EQ(animated, 72);

    const rt::Texture handSheet = ico.getRecord(keys::hand)->atlas.wholeSheet();
    EXPECT_EQ(handSheet.region, (rt::PixelRect{0, 0, 2048, 128}));
    // Its 21st frame is never read.
    EXPECT_EQ(ico.getChara(keys::pelmix)->findMotion("idle")->frameCount(), 35u);
    // At 3 pixels to a dot, steps of 16 and 8 dots are 48 and 24 pixels. The last tile to start
    // within 294 by 366 stands at 288 and 360, and its 51 by 27 pixels reach past the area asked
    // for.
    EXPECT_EQ(ico.getTilePattern(keys::velmortile, 294, 366, 16, 8)->bounds(),
              (rt::Rect{0, 0, 288 + 51, 360 + 27}));
    EXPECT_EQ(ico.getBitmap("nothing"), nullptr);
}

TEST(Catalogue, NamesAFrameByAllThatChangesItsPicture) {
    // The parts are pt0, 1 for frip, 0, -1 for adjX, 0, and alpha as 1.00; the zeros are fields
    // left at their defaults.
    EXPECT_EQ((FrameData{.pattern = "pt0", .frip = true, .adjX = -1, .alpha = 1}.frameName()),
              "pt010-101.00");
}

}  // namespace
}  // namespace velmor
