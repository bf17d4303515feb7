// The casters' cycle. It lasts `cntMax` + 1 turns: hidden ones, then one each to appear and cast,
// to vanish, and to rest. Casting slimes keep the same count but stay in sight.

#include "game/gameMain/enemies/enemyMagician.h"

#include "game/gameMain/scene/scMain.h"

namespace velmor {
namespace {

bool isSlime(const Chara& caster) {
    return kinds::castingSlimes.contains(caster.kind);
}

constexpr Blink shimmer(bool vanishing) {
    return {.seconds = 0.55,
            .maxAlpha = 0.6,
            .minAlpha = 0.4,
            .endDisappear = vanishing,
            .interval = 20};
}

}  // namespace

unsigned enemyMagician::setEnemyAction() {
    unsigned magicians = 0;
    unsigned slimes = 0;
    for (Chara* caster : p.charasOf(kinds::casters)) {
        if (!caster->alive) continue;
        caster->shotSpell = caster->cnt == caster->cntMax - 2;
        if (caster->shotSpell) {
            unsigned& appeared = isSlime(*caster) ? slimes : magicians;
            appear(*caster, ++appeared == 1);
        } else {
            passTurn(*caster);
        }
        caster->cnt = caster->cnt == caster->cntMax ? 0 : caster->cnt + 1;
    }
    return magicians + std::min(slimes, 1u);
}

/// All take equally long, so only the first of each family reports.
void enemyMagician::appear(Chara& caster, bool first) {
    caster.visible = caster.appear = true;
    if (isSlime(caster)) return caster.play(motions::move, first ? notices::moveSlime : "");
    caster.stopAt(motions::casterPose[caster.direction]);
    caster.blink(shimmer(false), first ? notices::appearMagician : "");
}

void enemyMagician::passTurn(Chara& caster) {
    if (isSlime(caster)) return;
    if (caster.cnt == caster.cntMax - 1) {
        if (caster.visible) caster.blink(shimmer(true));
        caster.appear = false;
    } else if (caster.cnt != caster.cntMax) {
        caster.visible = false;
    }
}

void enemyMagician::endBlink(Key notice) {
    if (notice != notices::appearMagician) return;
    const bool onHero = std::ranges::any_of(p.charasOf(kinds::magicians), [&](const Chara* caster) {
        return caster->alive && caster->visible && caster->cell() == p.kel.cell();
    });
    onHero ? p.setDeath() : shotSpell();
}

void enemyMagician::endMotion(Key notice) {
    if (notice == notices::punked) p.effect.punked();
    if (notice != notices::moveSlime) return;
    // Magicians take longer to get ready, and their volley takes the slimes along.
    const auto armed = [](const Chara* caster) { return caster->alive && caster->shotSpell; };
    if (std::ranges::none_of(p.charasOf(kinds::magicians), armed)) shotSpell();
}

}  // namespace velmor
