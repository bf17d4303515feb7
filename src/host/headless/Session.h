#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/MainView.h"
#include "game/main.h"
#include "host/headless/HeadlessHost.h"

namespace host {

/// One run of the real game on the headless host, played by touches. Time is virtual, 60 frames a
/// second, and passes only when a call lets it. A request that cannot be met throws
/// `std::invalid_argument`, and has changed nothing.
class Session {
public:
    explicit Session(HeadlessHost::Options options = {},
                     velmor::Settings settings = velmor::Settings::builtIn());

    HeadlessHost host;
    rt::Runtime runtime;
    velmor::main app;
    velmor::MainView& root;

    /// The achievement keys that the game has asked the services for.
    std::vector<std::string> unlocked;
    /// After every frame, whichever call let it pass.
    rt::Signal<> framePassed;

    void wait(double seconds);
    /// Lets frames pass until `done` holds; false when it still does not after `limitSeconds`.
    bool waitUntil(const std::function<bool()>& done, double limitSeconds = 60);

    /// Lets time pass until the game has waited a second for the player, as it would for a person:
    /// on a floor, with input open and the items ready for use, or on a menu screen.
    void settle();

    /// One touch phase at a point of the stage, then one frame.
    void touch(rt::TouchPhase phase, rt::Point at);
    void down(double x, double y) { touch(rt::TouchPhase::Began, {x, y}); }
    void move(double x, double y) { touch(rt::TouchPhase::Moved, {x, y}); }
    void up(double x, double y) { touch(rt::TouchPhase::Ended, {x, y}); }
    void tap(double x, double y);
    /// Taps the middle of a board cell, given in half-cell units.
    void cell(int x, int y);
    /// `cell`, then `settle`.
    void act(int x, int y);
    /// Chooses a carried item by touches alone.
    void select(velmor::Key item);

    /// From any state, a new game on that floor, with the items and their lasting effects and
    /// without tutorial panels. Returns when play has begun. This alone bypasses touch.
    void start(unsigned floor, const std::vector<std::string>& items = {});

    void setActive(bool active) { runtime.setActive(active); }

    /// The floor scene, while it is the screen on top.
    velmor::scMain& scene() const;
    /// The topmost of "opening", "title", "start", "floor", "fall", "gameover" and "ending".
    std::string screen() const;
    /// Those that are up of "tutorial", "hint", "selector", "info", "page", "review", "ad" and
    /// "achievements", in this order.
    std::vector<std::string> overlays() const;
    /// The whole screen.
    rt::Bitmap picture();

private:
    void passFrame();
    bool awaitsPlayer() const;
    void returnToTitle();
    void giveItem(const std::string& item);
    void requireSelectable(velmor::Key item) const;
    void turnToPageOf(velmor::Key item);

    rt::Lifetime life_;
};

}  // namespace host
