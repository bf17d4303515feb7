// A restless player who finds nothing is worth only as much as his checks.

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "game/gameMain/scene/scMain.h"
#include "host/headless/stateReport.h"
#include "restless/player/Player.h"
#include "restless/player/openings.h"
#include "restless/player/progress.h"

namespace restless {
namespace {

using namespace velmor;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(RestlessPlayer, NoticesEachKindOfSabotage) {
    // The sabotage is a plain function pointer, which a lambda without captures converts to, so
    // that the table can be constexpr.
    struct Case {
        const char* complaint;
        void (*sabotage)(host::Session&);
    };
    // On floor 1 the hero stands at (2, 4), with a wall to his right and a free column.
    constexpr Case kCases[] = {
        {"through a wall",
         [](host::Session& game) {
             // From (2, 4) this cell lies on the other side of the wall.
             game.root.kel->body->walkTo({4, 4}, 1);
         }},
        {"no neighbour",
         [](host::Session& game) {
             // Two steps up the free column; the neighbour would be (2, 2).
             game.root.kel->body->walkTo({2, 0}, 1);
         }},
        {"two walks",
         [](host::Session& game) {
             game.cell(4, 0);
             game.wait(0.3);
             // The walk to (4, 0) is still under way after 0.3 seconds, so this begins a second
             // one.
             game.scene().setWalk();
         }},
        {"open in mid-step",
         [](host::Session& game) {
             game.cell(2, 2);
             game.scene().endAction();
         }},
        {"after the end",
         [](host::Session& game) {
             game.scene().setDeath();
             game.wait(0.1);
             game.root.kel->body->walkTo({2, 2}, 1);
         }},
        {"not wholly ended", [](host::Session& game) { game.root.kel->nowWalking = true; }},
        {"waits for nothing", [](host::Session& game) { game.scene().waitTap = false; }},
        {"does not swing", [](host::Session& game) { game.runtime.stopRenderer(); }},
    };
    host::Session game;
    for (const auto& [complaint, sabotage] : kCases) {
        std::ostringstream script;
        // A new hand brings a new referee, so a fault found in one case cannot carry over into the
        // next. The game itself is shared, and `start` begins it again.
        Hand hand(game, script);
        hand.start(1, {});
        // The fault may come from the referee during the wait or from the two expectations after
        // it, whichever notices first.
        const auto play = [&, sabotage = sabotage] {
            sabotage(game);
            hand.wait(1);
            expectProgress(game, hand);
            expectSwing(game, hand);
        };
        EXPECT_THAT(play, ThrowsMessage<Fault>(HasSubstr(complaint)));
    }
}

TEST(RestlessPlayer, WritesAScriptThatRepeatsTheGame) {
    std::stringstream script;
    host::Session played;
    // The player writes the stream that the driver then reads. The clock is compared as well as
    // the state, so that lost or added waiting time shows.
    Player(played, 7, script).play(300);

    host::Session repeated;
    std::ostringstream answers;
    host::Driver(repeated).play(script, answers);
    EXPECT_EQ(repeated.runtime.milliseconds(), played.runtime.milliseconds());
    EXPECT_EQ(takeStateReport(repeated), takeStateReport(played));
}

TEST(RestlessPlayer, EveryOpeningReachesItsGoal) {
    std::ostringstream script;
    // One game serves every opening, so each also has to work from where the one before it ended.
    host::Session game;
    Hand hand(game, script);
    for (const Opening& opening : openings()) {
        EXPECT_NO_THROW(playOpening(opening, game, hand)) << opening.goal;
    }
}

}  // namespace
}  // namespace restless
