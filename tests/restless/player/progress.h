#pragma once

#include "restless/player/Hand.h"

/// That the game always goes on. Whatever has been tapped, a player who calms down finds either
/// input open and the hero able to swing, or the next screen.
namespace restless {

/// The overlay that takes the touches, or else the screen.
std::string inFront(const host::Session& game);

/// A floor is in play, with input open, nothing in front of it and nothing on the move.
bool atRest(const host::Session& game);

/// Waits, or presses the button that leads on, until something else is in front or the floor is at
/// rest. Throws a `Fault` when neither comes.
void expectProgress(const host::Session& game, Hand& hand);

/// Taps the hero of a floor at rest. Throws a `Fault` when he ought to act and does not.
void expectSwing(const host::Session& game, Hand& hand);

}  // namespace restless
