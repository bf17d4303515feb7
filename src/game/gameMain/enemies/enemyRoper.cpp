#include "game/gameMain/enemies/enemyRoper.h"

#include "game/gameMain/enemies/blows.h"
#include "game/gameMain/scene/scMain.h"

namespace velmor {
namespace {

/// A roper spares one who does not threaten it.
constexpr int kSparedHp = 5;

}  // namespace

void enemyRoper::startCross(Chara& roper) {
    opp = &roper;
    p.kel.route.erase(p.kel.route.begin());
    cross();
}

void enemyRoper::cross() {
    p.setVsDirection(*opp, false);
    swapCells(*p.kel.body, *opp, p.kel.speed, p.rule([this] { endWalk(); }));
    m.snd->playLooped(sounds::walk, 13);

    const int roperLeft = hitPoints(*opp) - kBlow;
    p.hp -= kBlow;
    if (p.kel.nowSword) {
        hitPoints(*opp) = roperLeft;
    } else {
        p.hp = std::max(p.hp, kSparedHp);
    }
    p.after(p.kel.speed * kBlowAt, [this, roperLeft] {
        // The roper is tested first, so the hero may outlive it with no hit points left.
        if (roperLeft <= 0) return deadRoper();
        p.hp <= 0 ? deadKel() : setKelHp();
    });
}

void enemyRoper::deadRoper() {
    takeOut(*opp);
    opp->removeTweens();
    setKelHp();
    p.chkAchievement(*opp);
}

void enemyRoper::deadKel() {
    opp->removeTweens();
    p.hp = 0;
    p.updateTopPanel();
    p.setDeath();
}

void enemyRoper::setKelHp() {
    p.updateTopPanel();
    m.snd->play(sounds::kill, 15);
}

void enemyRoper::endWalk() {
    if (!p.kel.nowSword || !opp->alive) return p.chkItem();
    p.emptyRoute();  // It leads on from the cell that he is about to leave backwards.
    cross();
}

}  // namespace velmor
