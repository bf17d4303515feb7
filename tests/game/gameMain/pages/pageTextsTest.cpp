/*
 * Checks the hint and answer page of each floor from 1 to the last for length, then shows it in
 * the clip of a running game, since only laid-out text tells whether it fits.
 */
#include "game/gameMain/pages/pageTexts.h"

#include <gmock/gmock.h>

#include "game/gameMain/floors.h"
#include "game/utils/clipUtility.h"
#include "host/headless/Session.h"
#include "runtime/text/Utf8.h"

namespace {

using namespace velmor;
using testing::AllOf;
using testing::Ge;
using testing::Le;

// Each pass takes one character off the local view, so a character of several bytes counts once
// and empty text gives 0.
int charactersIn(std::string_view text) {
    int count = 0;
    for (; !text.empty(); ++count) rt::popCharacter(text);
    return count;
}

TEST(PageTexts, EveryFloorHasBothPagesAndEachCanBeReadWhole) {
    constexpr struct {
        PageKind kind;
        int shortest, longest;
    } kPages[] = {{PageKind::hint, 15, 82}, {PageKind::answer, 33, 254}};

    host::Session game;
    game.start(1);
    rt::ArtClip page = game.root.su->newClip("mcAnswer");
    for (unsigned floor = 1; floor <= floors::last; ++floor) {
        for (const auto& [kind, shortest, longest] : kPages) {
            SCOPED_TRACE(pageHeading(floor, kind));
            const std::string text = pageText(floor, kind);
            EXPECT_THAT(charactersIn(text), AllOf(Ge(shortest), Le(longest)));
            // Heading and text go in together because they share one field and must fit it
            // together.
            page.setText("txt", pageHeading(floor, kind) + text);
            EXPECT_TRUE(page.textsFit()) << "too long, or a character has no glyph";
        }
    }
}

}  // namespace
