/*
 * Runs the sheet and thumbnails commands on a scratch folder and checks their status, messages and
 * output, then draws one frame directly.
 */
#include <gmock/gmock.h>

#include "sprites/Sprite.h"
#include "tools/sprites/SpriteFolder.h"

namespace velmor::sprites {
namespace {

using SpriteSheet = SpriteFolder;

TEST_F(SpriteSheet, IsDrawnWhileOtherEntriesAreBroken) {
    write("good.sprite", header() + "thumbnail p\npattern p\nabc\nd..\nmotion go 1 once p p~h");
    write("bad.sprite", "size 3");
    write("velmortile.sprite", "size 3");
    EXPECT_TRUE(run("sheet", {"--scale", "2", "good"})) << messages;
    const std::string alone = read("out");
    EXPECT_TRUE(alone.starts_with("\x89PNG"));

    // Removed so that the comparison below cannot pass on the file left by the first run.
    std::filesystem::remove(folder / "out");
    EXPECT_FALSE(run("sheet", {"bad", "good", "--scale", "2"}));
    EXPECT_THAT(messages, testing::HasSubstr("bad.sprite:1: expected a height"));
    EXPECT_EQ(read("out"), alone);
}

TEST_F(SpriteSheet, RefusesAnUnusableScale) {
    // With an empty order the last run needs no sprites.
    write("order.txt", "");
    for (const char* scale : {"0", "-1", "2x", "100000"}) {
        EXPECT_FALSE(run("thumbnails", {"--scale", scale})) << scale;
    }
    EXPECT_FALSE(run("thumbnails", {"--scale"}));
    EXPECT_TRUE(run("thumbnails", {"--scale", "1"})) << messages;
}

TEST(SpriteFrame, IsMirroredBeforeItIsShifted) {
    Sprite sprite;
    sprite.patterns.push_back({"p", Picture({"abc"})});
    // Mirroring gives "cba", and the shift then pushes "a" out; the other order would give "ba.".
    EXPECT_EQ(sprite.draw({.pattern = "p", .mirrored = true, .shift = {1, 0}}), Picture({".cb"}));
}

}  // namespace
}  // namespace velmor::sprites
