/*
 * Writes small sprite sources into a scratch folder, runs the table command on them and compares
 * the output file or the messages with what is expected. Tests of derived and inherited pictures
 * ask the library directly instead, since the pixels are easier to compare there than in the
 * table. The later tests fill the atlases to their exact limit and then go one past it.
 */
#include <gmock/gmock.h>

#include "sprites/Library.h"
#include "tools/sprites/SpriteFolder.h"

namespace velmor::sprites {
namespace {

using SpriteTable = SpriteFolder;
using testing::HasSubstr;

const std::string kPicture = "thumbnail p\npattern p\nabc\nd..\n";

TEST_F(SpriteTable, WritesColumnMajorEntriesInTheListedOrder) {
    write("order.txt", "b\nmist\n");
    write("mist.sprite", header(30) + "thumbnail none\n");
    write("b.sprite", header(31) + kPicture + "part hidden = blank  # not stored\n" +
                          "motion go 12 loop se=26 p \\\n  p~hv@1,-2*3!24\n");
    ASSERT_TRUE(run("table")) << messages;
    // Pixels go down each column in turn, with "." written as 0: "abc" over "d.." becomes a d, b
    // 0, c 0. In the second frame "@1,-2" gives ax and ay, "*3" gives c and "!24" gives se. The
    // backslash joins the frame to the motion's line, and the hidden part appears nowhere.
    EXPECT_EQ(read("out"),
              R"(i=31&n=b&x=3&y=2&g=OTHER&k=ITEM&t=adb0c0)"
              R"(&d=<i n="b" px="3" py="2"><p n="p" t="1">adb0c0</p></i>)"
              R"(&m=<m n="go" f="12" l="1" se="26">)"
              R"(<f p="p" c="1" fp="0" ud="0" r="0" a="1.0" lt="0" lc="0" ax="0" ay="0" se="0"/>)"
              R"(<f p="p" c="3" fp="1" ud="1" r="0" a="1.0" lt="0" lc="0" ax="1" ay="-2" se="24"/>)"
              "</m>\n"
              R"(i=30&n=mist&x=3&y=2&g=OTHER&k=ITEM&t=&d=<i n="mist" px="3" py="2"></i>&m=)"
              "\n");
}

TEST_F(SpriteTable, EscapesOnlyTheDescriptorsItIsToldTo) {
    const std::string entry = header() + kPicture + "motion go 1 once p\n";
    write("order.txt", "a\n");
    write("a.sprite", entry + "escaped patterns\n");
    ASSERT_TRUE(run("table")) << messages;
    // The escaping has layers: "<" becomes "%3C", its "%" becomes "_pct_", and the underscores
    // become "%5F". The equals sign and the quote likewise turn into "_equal_" and "_dbl_" first.
    EXPECT_THAT(read("out"),
                HasSubstr("&t=adb0c0&d=%5Fpct%5F3Ci%5Fpct%5F20n%5Fequal%5F%5Fdbl%5Fa"));
    EXPECT_THAT(read("out"), HasSubstr("&m=<m "));

    write("a.sprite", entry + "escaped patterns motions\n");
    ASSERT_TRUE(run("table")) << messages;
    EXPECT_THAT(read("out"), HasSubstr("&m=%5Fpct%5F3Cm"));
}

TEST_F(SpriteTable, DerivesPictures) {
    // Steps apply from left to right, so "shift 1 0 mirror" turns "abc" into ".ab" and then "ba.".
    // Recolouring maps all colours at once: swapping a and b gives "bac", where one after the
    // other would give "aac". "with p" lays p on top, so its "d" covers the "a" of the flipped
    // picture. In a patch "_" clears a pixel and "." keeps what is below, hence "a.c".
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"p mirror", {"cba", "..d"}},
        {"p flip", {"d..", "abc"}},
        {"p shift 1 1", {"...", ".ab"}},
        {"p shift 1 0 mirror", {"ba.", ".d."}},
        {"p recolour abd ba.", {"bac", "..."}},
        {"p flip with p", {"abc", "dbc"}},
        {"p patch 1 0\n_.\nHl\nend", {"a.c", "dHl"}},
        {"tall.p turn", {"531", "642"}},
    };
    // A quarter turn clockwise swaps width and height, so the source has to be 2 by 3 to fit the 3
    // by 2 entry.
    write("tall.sprite",
          "id 31\nsize 2 3\ngroup OTHER\nkind BG\nthumbnail p\npattern p\n12\n34\n56");
    for (const auto& [derivation, rows] : cases) {
        write("a.sprite", header() + kPicture + "pattern q = " + derivation);
        // A new library for each case, because a.sprite has just been rewritten; q is the last
        // pattern in it.
        EXPECT_EQ(Library(folder).get("a").patterns.back().picture, Picture(rows)) << derivation;
    }
}

TEST_F(SpriteTable, LikeTakesEverythingAndReplacesInPlace) {
    write("a.sprite", header() + kPicture + "pattern q = p\nmotion x 1 once p\nmotion y 2 once q");
    write("b.sprite", header(31) + "thumbnail p\nlike a recolour a H\npattern p = blank\n" +
                          "motion x 9 loop q");
    // b redefines p and x, and both keep the first place they had in a. q is still the recoloured
    // copy of a's picture, "Hbc", though p itself is now blank.
    const Sprite sprite = Library(folder).get("b");
    ASSERT_EQ(sprite.patterns.size(), 2U);
    EXPECT_EQ(sprite.patterns[0].picture, Picture(3, 2));
    EXPECT_EQ(sprite.patterns[1].picture, Picture(std::vector<std::string>{"Hbc", "d.."}));
    ASSERT_EQ(sprite.motions.size(), 2U);
    EXPECT_EQ(sprite.motions[0].rate, 9);
    EXPECT_EQ(sprite.motions[1].rate, 2);
}

// A short picture is reported at the statement that cuts it off, or at its own "pattern" line when
// the file ends first. Keys join the pattern's name, the mirror flags and both shifts without
// separators, so "p@0,10" and "p0@1,0" both come to "p00010".
TEST_F(SpriteTable, RefusesABrokenSpriteWithFileLineAndReason) {
    // Each fault is appended to eight sound lines.
    const std::pair<std::string, std::string> cases[] = {
        {"pattern q\nabc\nab", "11: the row is 2 pixels wide, not 3"},
        {"pattern q\nabZ\nabc", R"(10: "Z" is not in the palette)"},
        {"pattern q\nabc\nmotion x 1 once p", "11: the picture has 1 rows, not 2"},
        {"pattern q\nabc", "9: the picture has 1 rows"},
        {"abc", "9: unknown statement, or a row too many"},
        {"part p = blank", R"(9: "pattern p" is repeated)"},
        {"pattern a&b = p", "9: a pattern's name holds only letters and digits"},
        {"pattern q = p recolour ab c", R"(9: "ab" and "c" differ in length)"},
        {"pattern q = p patch 0 0\nH", R"(9: the patch has no "end")"},
        {"pattern q = p turn", "9: the picture does not fit"},
        {"pattern q = a.p", R"(9: "a" is derived from itself)"},
        {"pattern q = ghost.p", R"(9: there is no entry "ghost")"},
        {"\nmotion x 1 once p q", R"(10: there is no pattern "q")"},
        {"part q = p\nmotion x 1 once q", R"(10: "q" is a part)"},
        {"motion x 1 once p\nmotion x 1 once p", R"(10: "motion x" is repeated)"},
        {"motion x 0 once p", "9: a rate is a number from 1"},
        {"motion x 1 once", "9: expected a frame"},
        {"motion x 1 once p*0", "9: a repeat count is a number from 1"},
        {"pattern p0 = p\nmotion x 1 once p@0,10 p0@1,0", "10: two different frames share the key"},
    };
    write("order.txt", "a\n");
    for (const auto& [fault, message] : cases) {
        write("a.sprite", header() + kPicture + fault);
        EXPECT_FALSE(run("table")) << fault;
        EXPECT_THAT(messages, HasSubstr("a.sprite:" + message));
    }
    // None of the failed runs may leave an output behind.
    EXPECT_FALSE(std::filesystem::exists(folder / "out"));
}

TEST_F(SpriteTable, RefusesAFolderThatMakesNoTable) {
    const std::pair<std::string, std::string> cases[] = {
        {"a\nb\n", R"(b.sprite:1: "a" has the same id)"},
        {"a\n", "b.sprite:1: not listed in order.txt"},
        {"a\nb\na\n", R"(order.txt:3: "a" is repeated)"},
        {"a\nb\nc\n", "order.txt:3: there is no file c.sprite"},
    };
    // Both entries take the default id 30, which is what the first case trips over; the other
    // cases vary only the order.
    write("a.sprite", header() + kPicture);
    write("b.sprite", header() + kPicture);
    for (const auto& [order, message] : cases) {
        write("order.txt", order);
        EXPECT_FALSE(run("table")) << order;
        EXPECT_THAT(messages, HasSubstr(message));
    }
}

TEST_F(SpriteTable, LeavesOnlyTheMistWithoutAThumbnail) {
    write("order.txt", "mist\na\n");
    write("mist.sprite", header(30) + "thumbnail none\n");
    write("a.sprite", header(31) + "thumbnail none\n");
    EXPECT_FALSE(run("table"));
    // The whole text is compared, so mist must raise no message of its own.
    EXPECT_EQ(messages, folder.string() + "/a.sprite:5: only \"mist\" may have no thumbnail\n");

    write("a.sprite", header(31) + kPicture);
    EXPECT_TRUE(run("table")) << messages;
}

/// An entry whose thumbnail and frames are 384 by 384 stage pixels.
std::string largeEntry(int id, const std::string& motions = "") {
    return "id " + std::to_string(id) +
           "\nsize 128 128\ngroup OTHER\nkind BG\nthumbnail p\npattern p = blank\n" + motions;
}

TEST_F(SpriteTable, RefusesThumbnailsThatOverflowTheirAtlas) {
    // Ten fill the atlas but for strips too narrow for an eleventh, though not for a small one.
    std::string order = "# large ones\n";
    for (int i = 0; i < 12; ++i) {
        write("b" + std::to_string(i) + ".sprite", largeEntry(40 + i));
        order += "b" + std::to_string(i) + (i == 9 ? "\nsmall\n" : "\n");
    }
    write("small.sprite", header() + kPicture);
    write("order.txt", order);
    EXPECT_FALSE(run("table"));
    EXPECT_EQ(messages, folder.string() +
                            "/order.txt:13: \"b10\" is the first whose thumbnail finds no room in "
                            "the thumbnail atlas of 2048 x 1024\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "out"));

    // The files must go as well as their lines, because an entry missing from the order is refused
    // too.
    for (const char* file : {"b10.sprite", "b11.sprite"}) std::filesystem::remove(folder / file);
    write("order.txt", order.substr(0, order.find("b10")));
    EXPECT_TRUE(run("table")) << messages;
}

/// `count` frames with distinct keys, for the shifts (dx, 0) to (dx, count - 1).
std::string shiftedFrames(int dx, int count) {
    // Each frame brings its leading space, so the result can follow "once" directly: (1, 2) gives
    // " p@1,0 p@1,1".
    std::string frames;
    for (int dy = 0; dy < count; ++dy)
        frames += " p@" + std::to_string(dx) + ',' + std::to_string(dy);
    return frames;
}

TEST_F(SpriteTable, RefusesFramesThatOverflowTheEntrysAtlas) {
    // The largest atlas, 2048 by 2048, holds 25 of them.
    const std::string twenty = "motion a 1 once" + shiftedFrames(0, 20) + '\n';
    // Only distinct frames take room. The second case adds p@1,0 to p@1,3 and p~v, five new ones,
    // while repeats and p@0,3 cost nothing. In the third the 21st frame is not counted, which
    // again leaves 20 + 5.
    const std::pair<std::string, std::string> cases[] = {
        {twenty + "motion b 1 once" + shiftedFrames(1, 5), ""},
        {twenty + "motion b 1 once p@1,0*2 p@0,3 p@0,3 p~v" + shiftedFrames(1, 4), ""},
        // The game reads no frame after the 20th of a motion.
        {"motion a 1 once" + shiftedFrames(0, 21) + "\nmotion b 1 once" + shiftedFrames(1, 5), ""},
        {twenty + "motion b 1 once" + shiftedFrames(1, 6),
         R"(b.sprite:8: only 25 of the entry's 26 distinct frames fit its atlas of 2048 x 2048; )"
         R"("p0015" is the first left out)"},
    };
    write("order.txt", "b\n");
    for (const auto& [motions, message] : cases) {
        write("b.sprite", largeEntry(31, motions));
        // An empty message marks motions that must be accepted.
        EXPECT_EQ(run("table"), message.empty()) << motions;
        EXPECT_THAT(messages, HasSubstr(message));
    }
}

}  // namespace
}  // namespace velmor::sprites
