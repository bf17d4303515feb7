// The puff suit's pump, which blows a creature up until it bursts.

#include "game/gameMain/effects/effectManager.h"
#include "game/gameMain/scene/scMain.h"

namespace velmor {
namespace {

using SuitPose = kelManager::SuitPose;

/// The jet's motions are the side's letter followed by one of these.
enum class Jet : char { nextCell = '1', toWallBehind = '2', twoCells = '3' };

std::string jetMotion(Direction side, Jet length) {
    return {nameOf(side).front(), static_cast<char>(length)};
}

// A jet stopped by a wall right beside the hero is a still picture without a notice, so this time
// ends it.
constexpr double kStubSeconds = 0.2;

}  // namespace

int effectManager::pumpReach(Direction side) const {
    if (p.objects.isClosed(p.kel.cell(), side)) return 0;
    // A wall on the near side gives 0, one behind the next cell gives 1, and none gives 2.
    return p.objects.isClosed(p.kel.cell().neighbour(side), side) ? 1 : 2;
}

/// Shown or not: the jet finds a monster that is still in its hole.
Chara* effectManager::pumpableAt(Cell cell) const {
    Chara* last = nullptr;
    for (Chara* object : p.charas) {
        // When several creatures match in one cell, the last in `charas` is taken.
        if (object->pumpable && object->alive && object->cell() == cell) last = object;
    }
    return last;
}

void effectManager::shotPump(Direction side) {
    p.kel.nowDirection = side;
    p.kel.showSuitPose(SuitPose::shooting);
    m.snd->play(sounds::pumpShot, 12);
    pump->moveTo(p.kel.cell());
    pump->setPosition(pump->position() + dots(side, 28));
    pump->visible = true;

    const int reach = pumpReach(side);
    if (reach == 0) {
        pump->stopAt(jetMotion(side, Jet::nextCell));
        return p.after(kStubSeconds, [this] { endPump(); });
    }
    const Cell near = p.kel.cell().neighbour(side);
    pumpChara = pumpableAt(near);
    // A creature in the next cell stops the jet there, even if another stands behind it. The
    // second cell is searched only when the first is empty and no wall lies between them.
    const Jet length = pumpChara ? Jet::nextCell : reach == 1 ? Jet::toWallBehind : Jet::twoCells;
    if (length == Jet::twoCells) pumpChara = pumpableAt(near.neighbour(side));
    pump->play(jetMotion(side, length), pumpChara ? notices::hitPump : notices::endPump);
}

void effectManager::endPump() {
    m.snd->removeSound(sounds::pumpShot);
    hide(*pump);
    p.kel.showSuitPose(SuitPose::standing);
    p.endAction();
}

void effectManager::hitPump() {
    m.snd->addSound(sounds::pumping, 0, 10, 10);
    p.kel.showSuitPose(SuitPose::pumping);
    // The jet stays on view, since only `endPump` hides it, after the burst.
    pumpChara->play(motions::pump, notices::punked);
}

void effectManager::punked() {
    if (pumpChara->kind == keys::velmor6) {
        p.dropKey(pumpChara->cell());
        // The sounds are cleared before the burst is started below, or the burst would be silenced
        // with them.
        m.snd->removeAllSound();
    }
    p.kel.body->stop();
    pumpChara->stopAt(motions::punk);
    // The creature is dead before the treasure check, though its burst picture stays until
    // `endPunked`.
    pumpChara->alive = false;
    // The end of this sound leads to `endPunked`, so the action lasts until the burst has been
    // heard.
    m.snd->playArmed(sounds::burst, 15, flow::punked);
    p.checkTreasure();
}

void effectManager::endPunked() {
    m.snd->removeSound(sounds::pumping);
    takeOut(*pumpChara);
    p.chkAchievement(*pumpChara);
    endPump();
}

}  // namespace velmor
