#pragma once

#include <gmock/gmock.h>

#include "runtime/ui/Button.h"
#include "support/FakeHost.h"

/// An empty stage with a theme, and a finger to work the controls put on it.
struct ControlTest : testing::Test {
    FakeHost host;
    rt::Runtime runtime{host, 1};
    rt::ui::Theme theme{runtime};
    rt::Container root;

    ControlTest() { runtime.screen.stage.addChild(root); }

    /// One phase, then one frame.
    void touch(rt::TouchPhase phase, rt::Point at) {
        runtime.touch(phase, at);
        runtime.advance(rt::kFrameTime);
        runtime.nextFrame();
    }

    void tap(rt::Point at) {
        touch(rt::TouchPhase::Began, at);
        touch(rt::TouchPhase::Ended, at);
    }
    void tap(const rt::DisplayObject& object) { tap(middleOf(object)); }

    /// Leaves the finger down.
    void pull(rt::Point from, rt::Point to) {
        touch(rt::TouchPhase::Began, from);
        touch(rt::TouchPhase::Moved, to);
    }

    void flick(rt::Point from, rt::Point to) {
        pull(from, to);
        touch(rt::TouchPhase::Ended, to);
    }

    /// The finger comes to a halt before it is lifted.
    void drag(rt::Point from, rt::Point to) {
        pull(from, to);
        runFor(runtime, 0.2);
        touch(rt::TouchPhase::Ended, to);
    }

    void settle() { runFor(runtime, 1); }

    /// On the stage.
    static rt::Rect frameOf(const rt::DisplayObject& object) {
        const rt::Point corner = rt::Point{} - object.stageToLocal({});
        return {corner.x, corner.y, object.bounds().width, object.bounds().height};
    }

    static rt::Point middleOf(const rt::DisplayObject& object) {
        const rt::Rect frame = frameOf(object);
        return {frame.x + frame.width / 2, frame.y + frame.height / 2};
    }

    /// All that are in the container, however deep, from the back to the front.
    static std::vector<rt::ui::Button*> buttonsIn(const rt::Container& container) {
        std::vector<rt::ui::Button*> found;
        for (rt::DisplayObject* child : container.children()) {
            if (auto* button = dynamic_cast<rt::ui::Button*>(child)) found.push_back(button);
            if (auto* inner = dynamic_cast<rt::Container*>(child)) {
                std::ranges::copy(buttonsIn(*inner), std::back_inserter(found));
            }
        }
        return found;
    }
};
