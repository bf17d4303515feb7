#pragma once

#include "restless/player/Census.h"
#include "restless/player/Dice.h"
#include "restless/player/Hand.h"

namespace restless {

/// Plays in bursts of hurried gestures, and between them sees whether the game still goes on.
class Player {
public:
    Player(host::Session& game, std::uint32_t seed, std::ostream& script);

    /// Until at least that many touches have been made. Throws a `Fault`.
    void play(long touches);

    Census census;

private:
    void enterAnyFloor();
    /// Plays on through whatever screens follow.
    void roam(int touches);
    void calmDown();

    // gestures.cpp
    void gesture();
    void pause();
    rt::Point anyPoint();
    rt::Point near(rt::Point point, int reach);
    void drag(rt::Point from, int reach);
    void tapAnywhere();
    void tapMenuRow();
    void tapTwice();
    void dragAnywhere();
    void holdDown();
    void letGo();
    void leaveApp();
    void tapCell();
    void tapNeighbour();
    void tapObject();
    void tapHero();
    void headForExit();
    void dragFromHero();
    void selectItem();
    void openSelector();
    void openInfo();
    void giveUp();

    host::Session& game_;
    Dice dice_;
    Hand hand_;
    rt::Lifetime life_;
};

}  // namespace restless
