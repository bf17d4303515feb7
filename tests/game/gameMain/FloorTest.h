#pragma once

#include <gmock/gmock.h>

#include <ostream>
#include <variant>

#include "game/gameMain/scene/scMain.h"
#include "host/headless/Session.h"

namespace velmor {

inline void PrintTo(Cell cell, std::ostream* out) {
    *out << '(' << cell.x << ", " << cell.y << ')';
}
inline void PrintTo(Direction direction, std::ostream* out) {
    *out << nameOf(direction);
}

using enum Direction;
using Items = std::vector<std::string>;
using Cells = std::vector<Cell>;

/// One thing that a player does: tap a cell, drag the hero round, choose an item, or a gesture.
struct Move {
    enum Gesture { tapHero, closeHint };

    Move(int x, int y) : what(Cell{x, y}) {}
    Move(Cell cell) : what(cell) {}
    Move(Direction facing) : what(facing) {}
    Move(Key item) : what(item) {}
    Move(Gesture gesture) : what(gesture) {}

    std::variant<Cell, Direction, Key, Gesture> what;
};
using enum Move::Gesture;
using Moves = std::vector<Move>;

/// The real game, played by touches alone once `start` has opened a floor.
class FloorTest : public testing::Test, protected host::Session {
protected:
    /// Two frames, which is as exactly as a tap can time anything, and a little for rounding.
    static constexpr double kTimingSlack = 0.04;

    /// Makes the move, and lets no more time pass than the finger needs.
    void begin(const Move& move);
    /// Makes each move and lets all that follows from it run its course, until the attempt ends.
    void play(const Moves& moves);
    void settle();
    void waitOutPickUp() { wait(2.1); }
    void openInfoMenu() { tap(300, 20); }
    void giveUp();

    /// The time since the last `begin` at which `done` came true.
    double secondsUntil(const std::function<bool()>& done);
    double secondsUntilInput();
    double secondsUntilDeath();

    kelManager& hero() const { return *root.kel; }
    /// The last board object of the kind, shown or not.
    Chara& object(Key kind) const;
    bool shown(Key kind) const { return scene().getCharaByKind({kind}, true) != nullptr; }
    bool hasWall(Cell slot) const { return scene().objects.isWall(slot); }
    Cells fires() const;
    bool playing(unsigned sound) const { return root.snd->isPlaying(sound); }
    bool dying() const { return playing(sounds::death); }
    bool earned(Key achievement) const { return isOneOf(achievement, unlocked); }

    /// Whether he is alive and idle on the cell, with no trace of a walk or a sword motion left.
    testing::AssertionResult standsAt(Cell cell) const;
    /// Whether the floor starts again, at the cost of exactly one life.
    testing::AssertionResult losesOneLife();

private:
    void drag(Direction way);

    std::int64_t begunMS_ = 0;
};

}  // namespace velmor
