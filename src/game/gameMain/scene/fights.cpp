// Melee: the hero and his opponent swap cells, trading blows, until one of them falls.

#include "game/gameMain/enemies/blows.h"
#include "game/gameMain/scene/scMain.h"

namespace velmor {
namespace {

constexpr int kWhirlwindBonus = 10;
constexpr Blink kMortalWound{.seconds = 2, .maxAlpha = 1, .minAlpha = 0.6};

}  // namespace

void scMain::setVsDirection(Chara& opponent, bool withMotion) {
    const Cell hero = kel.cell();
    // Rows decide first. On one and the same cell he faces left.
    const Cell aim = opponent.Y == hero.y ? opponent.cell() : Cell{hero.x, opponent.Y};
    const Direction way = hero.directionTo(aim).value_or(Direction::Left);
    kel.nowDirection = way;
    kel.setMotion(HeroMotion::walk, false);
    if (withMotion) opponent.play(motions::walkSword[opposite(way)]);
}

void scMain::startFight(Chara& opponent) {
    fightChara = &opponent;
    if (kinds::lateBossForms.contains(opponent.kind)) return fight1();
    opponent.play(motions::openSword, notices::fightEndOpenSword);
}

void scMain::fight1() {
    Chara& opponent = *fightChara;
    hideCursor();
    if (velmorStatus == BossStage::transforming) {
        opponent.removeTweens();
        opponent.moveTo(opponent.cell());
        return opponent.blink(kMortalWound);
    }
    if (!opponent.alive) {
        fightChara = nullptr;
        return setWalk();
    }
    setVsDirection(opponent);
    swapCells(*kel.body, opponent, kel.speed, rule([this] { fight1(); }));
    settleExchange();
}

void scMain::settleExchange() {
    Chara& opponent = *fightChara;
    const int heroLeft = hp - kBlow;
    const int opponentLeft = hitPoints(opponent) - kBlow - (kel.nowTornesk ? kWhirlwindBonus : 0);
    void (scMain::*outcome)() = &scMain::killFight;
    if (heroLeft <= 0 || !kel.nowSword) {
        hp = 0;
        outcome = &scMain::deadFight;
    } else if (opponentLeft > 0) {
        hp = heroLeft;
        hitPoints(opponent) = opponentLeft;
        outcome = &scMain::evenFight;
    } else if (opponent.kind == keys::velmor1) {
        setVelmor2();
    } else if (opponent.kind == keys::velmor5) {
        velmorStatus = BossStage::transforming;
        outcome = &scMain::killVelmor;
    } else if (opponent.kind == keys::velmor6) {
        outcome = &scMain::killVelmor6;
    }
    after(kel.speed * kBlowAt, [this, outcome] { (this->*outcome)(); });
}

void scMain::evenFight() {
    updateTopPanel();
    m.snd->play(kinds::lateBossForms.contains(fightChara->kind) ? sounds::kill : sounds::clash, 15);
}

void scMain::killFight() {
    m.snd->play(sounds::kill, 15);
    takeOut(*fightChara);
    fightChara->removeTweens();
    emptyRoute();
    if (kel.nowTornesk) kel.endWhirlwind();
    chkAchievement(*fightChara);
}

void scMain::deadFight() {
    updateTopPanel();
    fightChara->removeTweens();
    fightChara->stop();
    setDeath();
}

}  // namespace velmor
