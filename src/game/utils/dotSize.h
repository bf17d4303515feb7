#pragma once

namespace velmor {

/// The side of one art pixel, in stage pixels. It stands apart from `MainView` so that the sprite
/// tool, which checks that the pictures find room in the game's textures at this size, needs
/// nothing else of the game.
inline constexpr int kDotSize = 3;

}  // namespace velmor
