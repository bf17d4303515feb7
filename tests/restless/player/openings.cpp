/*
 * Scripts beginnings for single items and for the boss floor, and plays one until its goal is
 * reached. openings() joins the two lists; playOpening() starts the floor with the given items,
 * makes the moves one by one at rest, and only then watches for the goal. The goal is looked up by
 * name in situations(), so the two tables must agree on their wording.
 */
#include "restless/player/openings.h"

#include "game/gameMain/scene/scMain.h"
#include "restless/player/progress.h"
#include "restless/player/situations.h"

namespace restless {
namespace {

using namespace velmor;
using namespace velmor::keys;
using Moves = std::vector<Opening::Move>;

// The left list is taken by value and extended, so the named list it came from stays as it was.
Moves operator+(Moves first, const Moves& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

// Each route is the one before plus a few moves, so a change to an early one alters all that
// follow. The 7 moves of toWizards grow to 14, 19, 22, 26 and at last 28 in toVictory.
std::vector<Opening> bossOpenings() {
    const std::vector<Key> gear{hyperhelmet,   hyperarmor, redshild,    blueshield, dragonsword,
                                exculiver,     jetboots,   blueguntlet, goldmatock, rubemace,
                                potionofpower, makimono,   puffsuit};
    // The wall before the true wizard is broken first; the swings wait for the casters' turns.
    const Moves toWizards{goldmatock, Cell{0, 0}, Cell{2, 0}, Cell{0, 2},
                          Cell{0, 2}, Cell{0, 2}, Cell{2, 6}};
    const Moves toDragon = toWizards + Moves{Cell{2, 6}, Cell{2, 4}, Cell{2, 4}, Cell{2, 2},
                                             Cell{0, 2}, Cell{0, 0}, Cell{2, 0}};
    const Moves toLord = toDragon + Moves{Cell{2, 2}, Cell{2, 2}, Cell{2, 4}, rubemace, Cell{4, 4}};
    const Moves toTransformation = toLord + Moves{goldmatock, Cell{4, 2}, Cell{2, 4}};
    const Moves toLastForm =
        toTransformation + Moves{potionofpower, Cell{2, 4}, makimono, Cell{2, 4}};
    const Moves toVictory = toLastForm + Moves{Cell{4, 4}, Cell{4, 2}};
    // Openings with the same moves but different goals stop at different moments, because the wait
    // ends as soon as the goal holds.
    return {
        {"during a melee", floors::boss, gear, toWizards},
        {"boss velmor3", floors::boss, gear, toWizards},
        {"boss velmor4", floors::boss, gear, toDragon},
        {"boss velmor5", floors::boss, gear, toLord},
        {"boss velmor5", floors::boss, gear, toTransformation},
        {"during the boss's transformation", floors::boss, gear, toTransformation},
        {"boss velmor6", floors::boss, gear, toTransformation},
        {"during a whirlwind", floors::boss, gear, toLastForm},
        {"boss velmor6", floors::boss, gear, toVictory},
        {"during the time after the last boss form", floors::boss, gear, toVictory},
    };
}

// Items to select and cells to tap are mixed in the order of play. In the rock's opening, the
// round brackets of Moves(4, Cell{0, 2}) make four taps on one cell, so that it has five moves in
// all.
std::vector<Opening> itemOpenings() {
    return {
        {"during the dog's return", 2, {dog}, {dog, Cell{0, 6}}},
        {"during a rock's breaking", 4, {matokku}, Moves{matokku} + Moves(4, Cell{0, 2})},
        {"selected makimono", 5, {makimono, potionofpower}, {makimono}},
        {"selected target", 6, {target, jetboots}, {target}},
        {"during a fireball", 7, {fireball}, {Cell{2, 6}, fireball, Cell{6, 6}}},
        {"during the thanks for the coin", 8, {zeni, potionofpower}, {zeni, Cell{6, 0}}},
        {"screen fall", 9, {}, {Cell{6, 2}}},
        {"during fishing",
         9,
         {goldmatock, sao, puffsuit},
         {goldmatock, Cell{4, 2}, Cell{4, 4}, Cell{4, 6}, sao, Cell{6, 6}}},
        {"selected merrowin", 11, {merrowin}, {merrowin}},
        {"during the sprout's growth",
         11,
         {potionofpower, flower, merrowin},
         {potionofpower, Cell{6, 4}}},
        {"during a sword motion", 12, {makimono, puffsuit}, {Cell{4, 2}}},
        {"during pumping", 13, {puffsuit}, {puffsuit, Cell{2, 8}, Cell{6, 8}}},
        {"during a burst", 13, {puffsuit, jetboots}, {puffsuit, Cell{2, 8}, Cell{6, 8}}},
        {"during a tower's growth", 15, {target, jetboots}, {target, Cell{4, 4}}},
        {"during the stay in the cage",
         18,
         {target, goldmatock, jetboots, hyperarmor, hyperhelmet, exculiver},
         {target, Cell{0, 8}, goldmatock, Cell{6, 2}, Cell{6, 4}, Cell{6, 4}, Cell{6, 6},
          Cell{6, 8}, Cell{6, 8}, Cell{0, 8}}},
        {"during the crown's work",
         20,
         {sucubus, kanmuri, redcl, bluecl, greencl},
         {sucubus, Cell{0, 8}, kanmuri, Cell{0, 8}}},
        {"during a pick-up",
         20,
         {sucubus, puffsuit, jetboots},
         {sucubus, Cell{0, 8}, puffsuit, Cell{0, 8}}},
        {"screen ending",
         20,
         {nerith, redcl, bluecl, greencl},
         {nerith, Cell{0, 4}, redcl, Cell{2, 2}, bluecl, Cell{2, 4}, greencl, Cell{2, 6},
          Cell{4, 4}}},
    };
}

}  // namespace

std::span<const Opening> openings() {
    // Built at the first call and kept until the program ends, which keeps the returned span
    // valid.
    static const std::vector<Opening> all = [] {
        std::vector<Opening> list = itemOpenings();
        std::ranges::copy(bossOpenings(), std::back_inserter(list));
        return list;
    }();
    return all;
}

void playOpening(const Opening& opening, const host::Session& game, Hand& hand) {
    hand.start(opening.floor, {opening.items.begin(), opening.items.end()});
    // Tells when this attempt ends, for instance by a death or a cleared floor. Then no further
    // move is made, but the goal may still come, as with the ending screen.
    const rt::Watch attempt = game.scene().life().watch();
    // One call of expectProgress() may only bring something else to the front, so it is repeated
    // until the floor rests. The goal is not looked at between moves: one that comes and goes
    // before the last move is missed.
    for (const Opening::Move& move : opening.moves) {
        while (attempt.alive() && !atRest(game)) expectProgress(game, hand);
        // Null when the move is a cell. For {dog, Cell{0, 6}} the first pass selects the dog and
        // the second taps the cell.
        const Key* item = std::get_if<Key>(&move);
        // An item that cannot be selected ends the moves; whether that matters is left to the
        // goal.
        if (!attempt.alive() || (item && !hand.select(*item))) break;
        if (!item) hand.tap(std::get<Cell>(move));
    }
    // An unknown goal makes at() throw std::out_of_range, not a Fault.
    const auto& reached = situations().at(opening.goal);
    if (!hand.waitUntil([&] { return reached(game); }, Hand::kLongestWaitSeconds)) {
        throw Fault("an opening does not lead to '" + opening.goal + "'");
    }
}

}  // namespace restless
