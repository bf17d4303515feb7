/*
 * Puts the longest texts the game can show into their artwork and checks that none overflows. Most
 * go through fits, which fills one field of a fresh clip and then asks the clip. Display texts are
 * measured on their own, against the width of the box they are meant for.
 */
#include <gtest/gtest.h>

#include "game/gameMain/items/itemDescriptions.h"
#include "game/gameMain/pages/tutorialPanels.h"
#include "game/utils/clipUtility.h"
#include "game/utils/fontManager.h"
#include "host/headless/Session.h"

namespace velmor {
namespace {

class TextFit : public testing::Test {
protected:
    // An empty frame leaves the clip where it starts. A new clip for each call keeps one text from
    // affecting the next.
    bool fits(Key art, Key frame, Key field, std::string_view text) {
        rt::ArtClip clip = game.root.su->newClip(art);
        if (!frame.empty()) clip.gotoAndStop(frame);
        clip.setText(field, text);
        return clip.textsFit();
    }

    host::Session game;
};

TEST_F(TextFit, TutorialPanelsAndItemDescriptions) {
    // Each text has to fit both sizes, since either frame may show it.
    for (const Key frame : {"size1", "size2"}) {
        for (const TutorialPanel& panel : tutorialPanels()) {
            EXPECT_TRUE(fits("mcHint", frame, "txt", panel.text)) << panel.text;
        }
        for (const ItemDescription& item : itemDescriptions()) {
            EXPECT_TRUE(fits("mcTreasure", frame, "txtDesc", item.text())) << item.key;
        }
    }
}

TEST_F(TextFit, TheLongestPageThatAWriterMayWrite) {
    std::string page = "FLOOR 19 攻略情報\n\n";
    // Adds 254 wide characters after the heading, with a blank line before the 101st, so the page
    // also loses height to a second paragraph.
    for (int i = 0; i < 254; ++i) page += i == 100 ? "\n\n塔" : "塔";
    EXPECT_TRUE(fits("mcAnswer", "", "txt", page));
}

TEST_F(TextFit, LabelsAndTheLargestNumbers) {
    // Two digits for the floor and three for the percentage are the widest values these fields
    // take.
    EXPECT_TRUE(fits("mcInfo", "", "txtFloor", "FLOOR20"));
    EXPECT_TRUE(fits("mcResult", "", "txtGimmic", "100"));
    // Nothing is set here: the labels that the artwork brings along are what is measured.
    for (const Key art : {"mcTitle", "mcEnding", "mcReview", "mcAdvertise"}) {
        EXPECT_TRUE(game.root.su->newClip(art).textsFit()) << art;
    }
}

TEST_F(TextFit, DisplayTextsOnOneLineOfTheirBoxes) {
    // The last three rows run through the capitals, digits and signs, so glyphs that no label uses
    // are measured too.
    const std::pair<std::string_view, int> widths[] = {{"HP", 39},
                                                       {"100", 50},
                                                       {"FLOOR20", 150},
                                                       {"ABCDEFGHIJKLM", 320},
                                                       {"NOPQRSTUVWXYZ", 320},
                                                       {"0123456789 -=?!.", 320}};
    for (const auto& [text, width] : widths) {
        EXPECT_TRUE(game.root.font->createBitmapFontText(text, width, 18, 0, 0, 0)->fits()) << text;
    }
}

}  // namespace
}  // namespace velmor
