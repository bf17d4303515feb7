// The fishing rod, cast into a hole beside the hero.

#include "game/gameMain/effects/effectManager.h"
#include "game/gameMain/scene/scMain.h"

namespace velmor {
namespace {

constexpr double kPatienceSeconds = 2;

}  // namespace

bool effectManager::chkSao(Cell cell) {
    // A cell straight above or below counts as left here, and the neighbour test then rejects it.
    // The rod reaches only sideways.
    const Direction side = cell.x > p.kel.cell().x ? Direction::Right : Direction::Left;
    if (p.kel.cell().neighbour(side) != cell || !p.wall.isHole(cell)) return false;
    anamon = p.getCharaOfKind(cell, {keys::anamon});
    // A catch that is already out of the hole cannot be caught again.
    if (anamon && anamon->appear) return false;

    castRod(side);
    if (anamon) {
        anamon->visible = false;
        sao->play(motions::atari, notices::saoHit);
    } else {
        // A still picture sends no notice, so the timer has to end the action when nothing bites.
        sao->stopAt(motions::atari);
        p.after(kPatienceSeconds, [this] { endSaoHazure(); });
    }
    return true;
}

void effectManager::castRod(Direction side) {
    const bool right = side == Direction::Right;
    p.kel.turnTo(side);
    sao = &p.add(m.ico->getChara(keys::saoanim, {}, this));
    sao->setPosition(p.kel.body->position() + dots(right ? 12 : 5, -7));
    // The rod is mirrored for the left side, which is why its offset differs too.
    sao->scaleX = right ? 1 : -1;
}

void effectManager::endSaoHit() {
    // `saoHit` is sent only when there was a catch, so `anamon` is set. Its `appear` makes
    // `chkSao` refuse the next cast.
    anamon->visible = anamon->appear = true;
    anamon->play(motions::appear);
    removeSao();
    p.endAction();
}

void effectManager::endSaoHazure() {
    removeSao();
    p.endAction();
}

void effectManager::removeSao() {
    if (sao) std::exchange(sao, nullptr)->remove();
}

}  // namespace velmor
