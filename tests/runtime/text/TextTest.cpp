/*
 * Tests line breaking, glyph coverage and the layout of text fields, mostly on Japanese text.
 * Wrapping is checked with the built-in PixelFont, by the lines it returns for a given width. The
 * text field tests use a font of a single 4 by 4 block instead, so that positions in the draw list
 * can be worked out by hand.
 */
#include <gmock/gmock.h>

#include "runtime/text/PixelFont.h"
#include "runtime/text/TextField.h"

namespace rt {
namespace {

using Lines = std::vector<std::string_view>;

TEST(Wrapping, BreaksWhereAReaderExpects) {
    struct Case {
        std::string_view text;
        Lines lines;
    };
    // The column is 70 pixels, five wide glyphs or ten narrow ones. A full stop, closing bracket
    // or small kana may not start a line, so the glyph before it moves down too. [F12] stays
    // whole: 42 + 35 = 77 is too wide.
    const Case cases[] = {
        {"", {""}},
        {"あいうえおか", {"あいうえお", "か"}},
        {"\nあ\n\nい", {"", "あ", "", "い"}},
        {"あいうえお。か", {"あいうえ", "お。か"}},
        {"あいうえ！」か", {"あいう", "え！」か"}},
        {"あいうえ「お」", {"あいうえ", "「お」"}},
        {"あいうえきって", {"あいうえ", "きって"}},
        {"あいう[F12]で", {"あいう", "[F12]で"}},
        {"あいうマトック", {"あいう", "マトック"}},
        {"tall tower door", {"tall tower", "door"}},
        {"ABCDEFGHIJKL", {"ABCDEFGHIJ", "KL"}},
        {"ウィルオーウィスプ", {"ウィルオー", "ウィスプ"}},
    };
    const PixelFont font(14);
    for (const auto& [text, lines] : cases) EXPECT_EQ(font.wrap(text, 5 * 14), lines) << text;
}

TEST(Wrapping, EndsInAColumnNarrowerThanAGlyph) {
    // Each line must take at least one glyph, or wrapping would never end.
    EXPECT_EQ(PixelFont().wrap("あい", 0), (Lines{"あ", "い"}));
}

TEST(PixelFont, HasBothSpellingsOfTheSignsThatEncodingsDisagreeOn) {
    for (const int size : {14, 16}) {
        const PixelFont font(size);
        EXPECT_TRUE(font.covers("→…〜～ー－−×塔Az9\n"));
        // Three wide glyphs and a narrow one: at size 14, 42 + 7 = 49.
        EXPECT_EQ(font.width("→×塔A"), 3 * size + size / 2);
        EXPECT_FALSE(font.covers("😀"));
    }
}

TEST(PixelFont, ShowsAMarkForEachMalformedByte) {
    const PixelFont font(14);
    Bitmap malformed(42, 14), marks(42, 14);
    // FF can start no character, and E3 81 is a three-byte one cut short; its two bytes count
    // singly, which makes three marks.
    font.draw(malformed, "\xFF\xE3\x81", 0, 0, 0xFFFFFF);
    font.draw(marks, "〓〓〓", 0, 0, 0xFFFFFF);
    // Without this, two blank bitmaps would pass as equal.
    EXPECT_THAT(marks.pixels(), testing::Contains(0xFFFFFFFF));
    EXPECT_TRUE(std::ranges::equal(malformed.pixels(), marks.pixels()));
}

BitmapFont fontOfOneBlock() {
    // The font has a glyph for A (65) and no other.
    return {Bitmap(4, 4, 0xFFFFFFFF), R"(<font><info size="5"/><common lineHeight="6" base="4"/>
        <chars><char id="65" x="0" y="0" width="4" height="4" xadvance="5"/></chars></font>)"};
}

TEST(TextField, CentresScaledLinesAndTintsThem) {
    // At size 10 the block is 8 wide, the advance 10 and the line height 12.
    const TextField field(fontOfOneBlock().atSize(10), {40, 30}, "AA\nA", 0xFF00FF00);
    DrawList list;
    field.render(list, {});

    std::vector<Point> corners;
    for (std::size_t i = 0; i < list.vertices.size(); i += 4) {
        const DrawList::Vertex& vertex = list.vertices[i];
        corners.push_back({vertex.x, vertex.y});
        EXPECT_EQ((std::array<int, 4>{vertex.r, vertex.g, vertex.b, vertex.a}),
                  (std::array{0, 255, 0, 255}));
    }
    // The last glyph counts without its advance: AA is 10 + 8 = 18 wide and starts at (40 - 18) /
    // 2 = 11. Likewise the lines are 12 + 8 = 20 high and start at 5.
    EXPECT_EQ(corners, (std::vector<Point>{{11, 5}, {21, 5}, {16, 17}}));
    EXPECT_EQ(list.batches.size(), 1u);
}

TEST(TextField, KnowsWhenItsTextDoesNotFit) {
    // AA takes 5 + 4 = 9 pixels, so 8 are too few. B has no glyph, so it does not fit at any size.
    EXPECT_TRUE(TextField(fontOfOneBlock(), {9, 4}, "AA").fits());
    EXPECT_FALSE(TextField(fontOfOneBlock(), {8, 4}, "AA").fits());
    EXPECT_FALSE(TextField(fontOfOneBlock(), {9, 4}, "B").fits());
}

}  // namespace
}  // namespace rt
