/*
 * Works a button, a toggle and a stepper with a simulated finger and checks what counts as a
 * press. The finger must come down and be lifted on the control, and the helpers of ControlTest
 * run a frame after each phase of a touch.
 */
#include "runtime/ui/NumericStepper.h"
#include "runtime/ui/Toggles.h"
#include "support/ControlTest.h"

namespace {

using namespace rt::ui;
using rt::TouchPhase;

struct Presses : ControlTest {
    Button& button = root.make<Button>(theme, "OK");
    int count = 0;

    Presses() {
        button.triggered.connect(root.life().bind([this] { ++count; }));
    }
};

TEST_F(Presses, CountOnlyWhenTheFingerComesDownAndIsLiftedOnTheButton) {
    // The first drag leaves the button and the second comes onto it from outside, so neither is a
    // whole press.
    drag({10, 10}, {200, 10});
    drag({200, 10}, {10, 10});
    EXPECT_EQ(count, 0);

    // The finger is still down after `pull`, so coming back onto the button takes up the same
    // press again.
    pull({10, 10}, {200, 10});
    EXPECT_FALSE(button.pressed());
    touch(TouchPhase::Moved, {20, 10});
    EXPECT_TRUE(button.pressed());
    touch(TouchPhase::Ended, {20, 10});
    EXPECT_FALSE(button.pressed());
    EXPECT_EQ(count, 1);
}

TEST_F(Presses, EndWithoutEffectWhenTheFingerOrTheButtonIsLost) {
    touch(TouchPhase::Began, {10, 10});
    runtime.setActive(false);
    EXPECT_FALSE(button.pressed());
    runtime.setActive(true);

    touch(TouchPhase::Began, {10, 10});
    button.removeFromParent();
    touch(TouchPhase::Ended, {10, 10});
    EXPECT_FALSE(button.pressed());
    EXPECT_EQ(count, 0);
}

TEST_F(Presses, TurnAToggleOver) {
    auto& toggle = root.make<ToggleSwitch>(theme, true);
    tap(toggle);
    EXPECT_FALSE(toggle.selected());
    tap(toggle);
    EXPECT_TRUE(toggle.selected());
}

TEST_F(Presses, StepANumberExactlyAndWithinItsRange) {
    auto& stepper = root.make<NumericStepper>(theme, NumericStepper::Range{0, 0.35, 0.1}, -5);
    const auto buttons = buttonsIn(stepper);
    std::vector<double> values;
    stepper.changed.connect(root.life().bind([&] { values.push_back(stepper.value()); }));
    // Button 0 steps down and button 1 up. The start of -5 is brought to 0, so the first tap
    // changes nothing, and neither does the fifth step up, at 0.35. Seven taps thus report five
    // values. They are compared exactly, and adding 0.1 to 0.2 in doubles would not give 0.3.
    for (const int index : {0, 1, 1, 1, 1, 1, 0}) tap(*buttons[index]);
    EXPECT_THAT(values, testing::ElementsAre(0.1, 0.2, 0.3, 0.35, 0.25));
}

}  // namespace
