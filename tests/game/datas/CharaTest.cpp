/*
 * Checks how characters stand on cells, play motions, blink and report the ends of both, in a
 * headless session whose time is moved on by `wait`. The fixture is the owner of each character it
 * makes, so their notices arrive in its handlers and collect in `heard`.
 */
#include "game/datas/Chara.h"

#include <gmock/gmock.h>

#include "game/utils/iconManager.h"
#include "host/headless/Session.h"

namespace velmor {
namespace {

using testing::ElementsAre;

struct Actor : testing::Test, ActorOwner {
    host::Session session;
    std::vector<std::string> heard;
    std::function<void()> onNotice = [] {};

    Actor() { session.start(1); }
    Chara& make(Key entry, Cell cell = {}) {
        return session.root.add(session.root.ico->getChara(entry, cell, this));
    }
    void endMotion(Key notice) override {
        // The hook runs before the notice is recorded, so during the first notice `heard` is still
        // empty.
        onNotice();
        heard.emplace_back(notice);
    }
    void endBlink(Key notice) override { endMotion(notice); }
};

TEST_F(Actor, IsCentredOnItsCellAndKeepsALoopRunning) {
    EXPECT_EQ(make(keys::key, {6, 8}).position(), (rt::Point{245, 354}));
    EXPECT_EQ(make(keys::kel).position(), (rt::Point{27.5, 66}));

    Chara& fire = make(keys::fire);
    const rt::MotionClip& idle = *fire.findMotion("idle");
    fire.stopAt("idle");
    fire.play("idle");
    session.wait(0.25);
    EXPECT_EQ(idle.currentFrame(), 0u) << "a loop that is held counts as playing";
    // `playFrom` sets the held loop going, and the `play` after the wait must not rewind it, so
    // frame 2 is still showing.
    fire.playFrom("idle");
    session.wait(0.25);
    fire.play("idle");
    EXPECT_EQ(idle.currentFrame(), 2u);
    fire.stopAt("");
    EXPECT_FALSE(idle.visible);
}

TEST_F(Actor, SendsItsNoticeAtEveryEndUntilTheNextPlay) {
    Chara& slime = make(keys::greenslime);
    slime.play("move", "moved");
    session.wait(1);
    // `playFrom` names no notice and keeps the earlier one, so "moved" comes again. The plain
    // `play` below drops it, so the third run is silent and two notices remain.
    slime.playFrom("move");
    session.wait(1);
    slime.play("move");
    session.wait(1);
    EXPECT_THAT(heard, ElementsAre("moved", "moved"));
}

TEST_F(Actor, BlinksThroughAPurgeAndAReplacedBlinkIsSilent) {
    Chara& key = make(keys::key);
    key.blink({.seconds = 0.2}, "replaced");
    key.blink({.seconds = 1,
               .maxAlpha = 0.7,
               .minAlpha = 0.5,
               .delay = 0.5,
               .endDisappear = true,
               .interval = 100},
              "over");
    // The purge comes while the blink is still in its delay, and must not end it.
    session.runtime.clock.purge();
    std::vector<double> alphas;
    // The samples fall at 0.55, 0.65, 0.75 and 1.15 seconds: still opaque just after the delay,
    // then at the lowest and the highest alpha, and finally opaque again but hidden.
    for (const double seconds : {0.55, 0.1, 0.1, 0.4}) {
        session.wait(seconds);
        alphas.push_back(key.alpha());
    }
    EXPECT_THAT(alphas, ElementsAre(1, 0.5, 0.7, 1));
    EXPECT_FALSE(key.visible);
    EXPECT_THAT(heard, ElementsAre("over"));
}

TEST_F(Actor, MayBeRestartedOrRemovedByTheHandlerOfItsNotice) {
    Chara& slime = make(keys::greenslime);
    slime.blink({.seconds = 2}, "dies with the actor");
    slime.play("move", "first");
    // The first notice starts the motion again and the second removes the actor. The wait of 3
    // seconds outlasts the blink of 2, whose notice must not come once the actor is gone.
    onNotice = [&] { heard.empty() ? slime.play("move", "second") : slime.remove(); };
    session.wait(3);
    EXPECT_THAT(heard, ElementsAre("first", "second"));
}

}  // namespace
}  // namespace velmor
