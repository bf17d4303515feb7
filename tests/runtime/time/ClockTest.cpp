/*
 * Moves the runtime's time forward by hand and checks which callbacks of tweens, timers, sounds
 * and clips run, and in what order. `advance` and `runFor` stand in for real waiting, with sixty
 * frames to the second. Callbacks made by `note` append their name to `calls`, so comparing that
 * list shows order, absence and repetition at once. FakeHost plays nothing and only records the
 * playbacks it is told to start.
 */
#include <gmock/gmock.h>

#include "runtime/display/MotionClip.h"
#include "runtime/time/Timer.h"
#include "support/FakeHost.h"

namespace {

using testing::ElementsAre;

struct Clock : testing::Test {
    FakeHost host;
    rt::Runtime runtime{host, 1};
    rt::Lifetime life;
    std::vector<std::string> calls;

    // The name is captured by value, since the string made from a literal is gone by the time the
    // callback runs.
    rt::Callback<> note(const std::string& name) {
        return life.bind([this, name] { calls.push_back(name); });
    }

    /// An Ogg page header that claims half a second.
    static constexpr std::string_view kHalfSecond{"OggS\0\4\x22\x56\0\0\0\0\0\0", 14};
    rt::Sound sound{kHalfSecond};
};

TEST_F(Clock, CallsOfOneFrameRunByDueTimeThenByAge) {
    rt::Quad quad(1, 1, 0);
    rt::Timer timer(runtime.scheduler);
    // All of these fall due within a single frame of about 16.7 ms. The call due last is added
    // first, so the order of adding alone cannot give the expected result.
    runtime.clock.delayCall(0.010, note("late"));
    runtime.clock.tween(quad, 0.005, {9, 9}, note("tween"));
    timer.once(5, [&] { calls.push_back("timer"); });
    // This runs at 5 ms and adds a call for 6 ms, which must still run in the same frame and
    // before the one due at 10 ms.
    runtime.clock.delayCall(0.005,
                            life.bind([&] { runtime.clock.delayCall(0.001, note("chain")); }));
    runtime.advance(rt::kFrameTime);
    EXPECT_THAT(calls, ElementsAre("tween", "timer", "chain", "late"));
    EXPECT_EQ(quad.position(), (rt::Point{9, 9}));
}

TEST_F(Clock, TweensMoveEvenlyAndDieWithTheirTarget) {
    auto doomed = std::make_unique<rt::Quad>(1, 1, 0);
    rt::Quad halted(1, 1, 0);
    runtime.clock.tween(*doomed, 1, {60, 0}, note("doomed"));
    runtime.clock.tween(halted, 1, {60, 0}, note("halted"));
    runFor(runtime, 0.5);
    // Half of the one-second tweens has passed, so x is 30 of 60. One tween now loses its target
    // and the other is removed, and neither may report completion.
    doomed.reset();
    halted.removeTweens();
    runFor(runtime, 1);
    EXPECT_NEAR(halted.x, 30, 0.01);
    EXPECT_TRUE(calls.empty());
}

TEST_F(Clock, TimersAndSoundsOutlastAPurgeAndAStoppedRenderer) {
    rt::Timer timer(runtime.scheduler);
    timer.repeat(400, [&] { calls.push_back("tick"); });
    runtime.audio.play(sound, {.loops = 2}, note("sound"));
    runtime.clock.delayCall(0.1, note("purged"));
    // The purge drops the delayed call made before it, but neither the timer nor the sound. "held"
    // is added afterwards and waits for the renderer to start again.
    runtime.clock.purge();
    runtime.clock.delayCall(0.1, note("held"));
    runtime.stopRenderer();
    runFor(runtime, 1);
    runtime.startRenderer();
    runFor(runtime, 0.1);
    // The timer ticks at 400 and 800 ms, two loops of half a second end at about one second, and
    // the next tick at 1200 ms lies beyond the 1.1 seconds run.
    EXPECT_THAT(calls, ElementsAre("tick", "tick", "sound", "held"));
}

TEST_F(Clock, StoppedSoundsNeverComplete) {
    runtime.audio.stop(runtime.audio.play(sound, {}, note("stopped")));
    runtime.audio.play(sound, {}, note("all stopped"));
    runtime.audio.stopAll();
    // Starting 400 ms into a sound of 500 ms leaves 100 ms, the time that is run next. The further
    // second outlasts the full length of the stopped sounds.
    runtime.audio.play(sound, {.offset = std::chrono::milliseconds(400)}, note("kept"));
    runFor(runtime, 0.1);
    EXPECT_THAT(calls, ElementsAre("kept"));
    runFor(runtime, 1);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(Clock, AStallIsNotReplayed) {
    runtime.clock.delayCall(1, note("later"));
    runtime.advance(std::chrono::hours(1));
    // Had the whole hour been counted, the call due after one second would have run.
    EXPECT_TRUE(calls.empty());
}

TEST_F(Clock, ACallbackMayDiscardItsObjectItsSiblingsAndItsScreen) {
    struct Busy : rt::Quad {
        explicit Busy(rt::Runtime& runtime) : Quad(1, 1, 0), timer(runtime.scheduler) {}
        rt::Timer timer;
    };
    auto screen = std::make_unique<rt::Container>();
    runtime.screen.stage.addChild(*screen);
    auto& first = screen->make<Busy>(runtime);
    auto& second = screen->make<Busy>(runtime);
    // The callback gives away the screen that owns its own object and timer, then writes to that
    // object, so the object has to outlive the callback. The sibling's timer and tween are due at
    // the same 10 ms and must not run any more.
    first.timer.repeat(10, [&] {
        runtime.discard(std::move(screen));
        runtime.clock.purge();
        first.x = 1;
        calls.push_back("first");
    });
    second.timer.repeat(10, [&] { calls.push_back("second"); });
    runtime.clock.tween(second, 0.01, {1, 1}, note("tween"));
    runFor(runtime, 0.1);
    EXPECT_THAT(calls, ElementsAre("first"));
}

TEST_F(Clock, AClipSoundsItsFramesFollowsItsRateAndCompletesOnce) {
    const auto texture = rt::Texture::fromBitmap({1, 1});
    rt::MotionClip clip(runtime, {{texture}, {texture, &sound}, {texture, &sound}, {texture}}, 2);
    clip.completed.connect(note("done"));
    clip.playFrom(0);
    runFor(runtime, 1);
    // Two frames a second for one second lead from frame 0 to frame 2. At ten a second the last
    // frame comes after 0.1 s and completion after 0.2 s, between the checks at 0.15 and 0.25 s.
    EXPECT_EQ(clip.currentFrame(), 2u);
    clip.setFps(10);
    runFor(runtime, 0.15);
    EXPECT_TRUE(calls.empty());
    runFor(runtime, 0.1);
    EXPECT_EQ(calls.size(), 1u);
    runFor(runtime, 1);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(clip.currentFrame(), 3u);
    // One start for each of the two frames that carry the sound.
    EXPECT_EQ(host.started.size(), 2u);
}

}  // namespace
