/*
 * Tests sounds that are armed with a flow event, which acts when the sound ends. One arming is
 * pending at a time. Its effect is read from the screen and the floor number of a running game.
 */
#include "game/utils/sndManager.h"

#include <gtest/gtest.h>

#include "game/gameMain/scene/scMain.h"
#include "host/headless/Session.h"

namespace velmor {
namespace {

struct FlowEvents : testing::Test {
    host::Session session;
    MainView& root = session.root;
    sndManager& snd = *root.snd;

    FlowEvents() { session.start(1); }
};

TEST_F(FlowEvents, OnlyThePendingArmingActsAndOnlyAtItsOwnEnd) {
    snd.playArmed(sounds::burst, 10, flow::dead);
    snd.playArmed(sounds::floorClear, 10, flow::clearFloor);
    // The second arming has replaced the first, and this one must not replace the second, which
    // still has to lead to floor 2.
    snd.playArmed(6, 10, flow::dead);  // No sound has this number.
    ASSERT_TRUE(session.waitUntil([&] { return !snd.isPlaying(sounds::burst); }));
    EXPECT_EQ(session.screen(), "floor");
    session.wait(10);
    EXPECT_EQ(root.floorNo, 2u);
    EXPECT_EQ(root.kokesi, 3u);
    EXPECT_EQ(snd.snd.size(), 66u);
}

TEST_F(FlowEvents, AnArmedSoundThatIsCutLosesItsEvent) {
    snd.playArmed(sounds::burst, 10, flow::clearFloor);
    // Playing the same sound again cuts the armed one, so the floor stays 1.
    snd.play(sounds::burst, 10);
    session.wait(2);
    snd.playArmed(sounds::burst, 10, flow::clearFloor);
    snd.removeAllSound();
    session.wait(2);
    EXPECT_EQ(root.floorNo, 1u);
}

TEST_F(FlowEvents, PlayWaitsForTheFloorHoweverShortTheJingle) {
    root.startNewGame();
    snd.playArmed(sounds::burst, 10, flow::startFloor);
    // The floor needs three seconds: 2.9 falls short and 3.1 is enough.
    session.wait(2.9);
    EXPECT_EQ(session.screen(), "start");
    session.wait(0.2);
    EXPECT_TRUE(session.scene().waitTap);
}

}  // namespace
}  // namespace velmor
