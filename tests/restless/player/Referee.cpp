/*
 * Checks the hero's movement in each frame and keeps only the first complaint. The signal for a
 * passed frame leads to look(), which notices a new attempt, judges a change of cell, then judges
 * open input, and last stores whether the attempt is over. That order lets a step pass in the very
 * frame in which the floor is cleared, while a later one is a fault.
 */
#include "restless/player/Referee.h"

#include "game/gameMain/scene/scMain.h"
#include "restless/player/places.h"

namespace restless {
namespace {

using namespace velmor;

/// In stage pixels; more than the quickest step covers in the frame in which it begins.
constexpr double kOneFramesWay = 6;

double distance(const Chara& body, Cell cell) {
    const rt::Point away = body.position() + dots(body.pixelX, body.pixelY) * 0.5 - middleOf(cell);
    return std::hypot(away.x, away.y);
}

}  // namespace

Referee::Referee(host::Session& game) : root_(game.root) {
    game.framePassed.connect(life_.bind([this] { look(); }));
}

void Referee::look() {
    const scMain* floor = root_.game.get();
    if (!floor) return;
    if (!attempt_.alive()) {
        if (floor->cleared) return;  // Play has not begun.
        over_ = false;
        attempt_ = floor->life().watch();
        // Both start on the hero's own cell, so a new attempt begins without a step to judge.
        from_ = to_ = floor->kel.cell();
    }
    if (floor->kel.cell() != to_) judgeStep(*floor);
    if (floor->waitTap) judgeInput(*floor);
    over_ = floor->cleared;
}

void Referee::judgeStep(const scMain& floor) {
    const Cell next = floor.kel.cell();
    expect(!over_, "a step after the end of the attempt");
    const auto way = to_.directionTo(next);
    expect(way && to_.neighbour(*way) == next, "a step to a cell that is no neighbour");
    expect(!way || !floor.objects.isClosed(to_, *way), "a step through a wall");

    // to_ is still the cell of the previous step here. The body must have reached it, unless the
    // hero turns back from an occupied cell.
    const bool arrived = distance(*floor.kel.body, to_) < kOneFramesWay;
    expect(arrived || (mayBounce_ && next == from_), "two walks at once");

    from_ = std::exchange(to_, next);
    // Needs a proper arrival, so a bounce cannot excuse another one right after it.
    mayBounce_ = arrived && floor.getChara(next);
}

void Referee::judgeInput(const scMain& floor) {
    const kelManager& hero = floor.kel;
    expect(distance(*hero.body, to_) == 0, "input is open in mid-step");
    expect(!hero.nowSwinging, "input is open during a sword motion");
    expect(!hero.nowWalking && !root_.snd->isPlaying(sounds::walk), "a walk has not wholly ended");
    expect(hero.body->visible, "input is open while the hero is hidden");
}

void Referee::expect(bool condition, std::string_view complaint) {
    if (!condition && fault_.empty()) fault_ = complaint;
}

}  // namespace restless
