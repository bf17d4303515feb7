/*
 * Makes most effects once and hidden, then shows them by moving them to a cell and playing a
 * motion. The notice given with a motion comes back through `endMotion`, which picks the next
 * step, so a shot runs as a chain of notices and tweens until the scene's action ends.
 * `addUnderObjects` and `addForeObjects` must both have run before an effect is shown or
 * `dropShots` is called. The rod and the speech bubble are made for each use instead.
 */
#include "game/gameMain/effects/effectManager.h"

#include "game/gameMain/scene/scMain.h"

namespace velmor {

effectManager::effectManager(MainView& root, scMain& scene) : m(root), p(scene) {
    // Reads the floor number through `m`, so the root must already be on the right floor. Each new
    // manager draws a new answer.
    initFlagBlasterKind();
}

Chara* effectManager::addHidden(Key entry, Cell cell) {
    Chara& effect = p.add(m.ico->getChara(entry, cell, this));
    effect.visible = false;
    return &effect;
}

void effectManager::showAt(Chara& effect, Cell cell, Key motion, Key notice) {
    effect.moveTo(cell);
    effect.visible = true;
    effect.play(motion, notice);
}

void effectManager::hide(Chara& effect) {
    effect.stop();
    // A flight's next step hangs on its tween, so stopping the motion alone would let a hidden
    // shot still land.
    effect.removeTweens();
    effect.visible = false;
}

void effectManager::addUnderObjects() {
    pump = addHidden(keys::pump);
    pump->pixelY = 1;  // So that the jet leaves the hero at the height of his hands.
    initFire();
}

void effectManager::addForeObjects() {
    bombed = addHidden(keys::exp);
    hit = addHidden(keys::hit);
    blaster = addHidden(keys::blaster);
    zapper = addHidden(keys::zapper);
    target = addHidden(keys::target);
    mist = addHidden(keys::mist);
    fireball = addHidden(keys::fireball);
    doku = &p.make<rt::Image>(m.ico->getTexture(keys::doku));
    doku->visible = false;
}

void effectManager::dropShots() {
    for (Chara* shot : {target, zapper, blaster, fireball, pump}) hide(*shot);
    removeSao();
}

void effectManager::getKinoko() {
    m.snd->play(sounds::poison, 25);
    doku->setPosition(p.kel.body->position() + dots(Direction::Up, 8));
    doku->visible = true;
    // A second mushroom within 0.7 seconds would otherwise have its cloud hidden early by the end
    // of the first tween.
    doku->removeTweens();
    m.runtime.clock.tween(*doku, 0.7, doku->position() + dots(Direction::Up, 15),
                          doku->life().bind([this] { doku->visible = false; }));
}

void effectManager::setMist(Cell cell, bool endsAction) {
    mistEndsAction_ = endsAction;
    showAt(*mist, cell, motions::idle, notices::endMist);
}

void effectManager::endMist() {
    hide(*mist);
    if (mistEndsAction_) p.endAction();
}

void effectManager::addFuki(Cell cell, Key motion) {
    removeFuki();
    fuki = addHidden(keys::huki);
    showAt(*fuki, cell, motion, notices::fukiEnd);
    // `showAt` has just moved the bubble to the cell, so the offset must come after it.
    fuki->setPosition(fuki->position() + dots(12, -12));
}

void effectManager::removeFuki() {
    // The pointer is cleared as the bubble goes, so a later call finds nothing to remove.
    if (fuki) std::exchange(fuki, nullptr)->remove();
}

// Only hits come this way. A miss has no flash and ends the action directly in `bombZapper` or
// `hitBlaster`.
void effectManager::endFlash(Chara& flash) {
    hide(flash);
    p.endAction();
    p.checkTreasure();
}

// This manager goes on listening after the attempt, so that what is harmless can fade out.
// `dropShots` has by then stopped every motion whose notice would do more.
void effectManager::endMotion(Key notice) {
    if (notice == notices::lockon) return dropBomb();
    if (notice == notices::bombed) return endFlash(*bombed);
    if (notice == notices::hit) return endFlash(*hit);
    if (notice == notices::endMist) return endMist();
    if (notice == notices::hitPump) return hitPump();
    if (notice == notices::saoHit) return endSaoHit();
    if (notice == notices::fukiEnd) return removeFuki();
    // The cell's digits follow the prefix, so this notice cannot be compared as a whole.
    if (notice.starts_with(notices::fireEnd)) return endFire(notice);
    // Sent only by a jet that found no creature. After a burst, `punked` has asked for the
    // treasure check itself.
    if (notice == notices::endPump) {
        endPump();
        p.checkTreasure();
    }
}

}  // namespace velmor
