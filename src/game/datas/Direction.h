#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace velmor {

/// Clockwise on the screen.
enum class Direction { Up, Right, Down, Left };

/// One value for each direction.
template <class T>
struct ByDirection {
    T up, right, down, left;

    constexpr const T& operator[](Direction direction) const {
        return *std::array{&up, &right, &down, &left}[static_cast<std::size_t>(direction)];
    }
};

constexpr Direction turnedRight(Direction direction) {
    return static_cast<Direction>((static_cast<int>(direction) + 1) % 4);
}
constexpr Direction opposite(Direction direction) {
    return turnedRight(turnedRight(direction));
}
constexpr Direction turnedLeft(Direction direction) {
    return turnedRight(opposite(direction));
}

constexpr bool isHorizontal(Direction direction) {
    return direction == Direction::Left || direction == Direction::Right;
}

constexpr std::string_view nameOf(Direction direction) {
    return ByDirection<std::string_view>{"up", "right", "down", "left"}[direction];
}

/// The side that a figure shown only in profile takes: up counts as right, down as left.
constexpr Direction profileOf(Direction direction) {
    return isHorizontal(direction) ? direction : turnedRight(direction);
}

}  // namespace velmor
