/*
 * Pushes and pops screens of a navigator and looks at where they stand during the slide and which
 * of them remain as children after it. The stage is 320 wide, so two sliding screens keep that
 * distance.
 */
#include "runtime/ui/Navigator.h"

#include "support/ControlTest.h"

namespace {

using namespace rt::ui;
using testing::ElementsAre;

struct Stack : ControlTest {
    StackNavigator& navi = root.make<StackNavigator>(theme);
    Screen& first = navi.addScreen("first", std::make_unique<Screen>(theme));
    Screen& second = navi.addScreen("second", std::make_unique<Screen>(theme));

    // The screens are added by the member initialisers, which run before this body, so the name is
    // known here.
    Stack() { navi.setRootScreen("first"); }
};

TEST_F(Stack, SlidesLeftOnAPushAndRightOnAPop) {
    navi.pushScreen("second");
    runFor(runtime, 0.1);
    EXPECT_LT(first.x, 0);
    EXPECT_EQ(second.x, first.x + 320);
    settle();
    EXPECT_THAT(navi.children(), ElementsAre(&second));

    navi.popScreen();
    runFor(runtime, 0.1);
    EXPECT_GT(second.x, 0);
    EXPECT_EQ(first.x, second.x - 320);
}

TEST_F(Stack, TakesNoTouchDuringASlideAndEndsItWhateverInterrupts) {
    int presses = 0;
    auto& button = first.make<Button>(theme, "OK");
    button.anchors = Anchors::fill();
    button.triggered.connect(root.life().bind([&] { ++presses; }));

    // The button fills the first screen, so the tap would count if the sliding screen took
    // touches.
    navi.pushScreen("second");
    tap({5, 5});
    // More pops than pushes, an unknown name and a purge in the middle of a slide must still leave
    // the root screen alone and usable.
    navi.popScreen();
    navi.popScreen();
    navi.pushScreen("unknown");
    runtime.clock.purge();
    settle();
    EXPECT_EQ(presses, 0);
    EXPECT_THAT(navi.children(), ElementsAre(&first));
    tap({5, 5});
    EXPECT_EQ(presses, 1);
}

}  // namespace
