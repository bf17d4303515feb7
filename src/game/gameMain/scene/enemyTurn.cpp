// The enemies' turn, which follows each step, each swing and the whirlwind's cry.

#include "game/gameMain/scene/scMain.h"

namespace velmor {
namespace {

constexpr int kWhirlwindTurns = 5;

/// A walker makes one move a turn for each three of its `cntMax`.
constexpr int kMoveCost = 3;
constexpr double kWispSecondsByCntMax = 0.9;
constexpr double kBossMoveSeconds = 0.2;
constexpr double kContactAt = 0.7;

}  // namespace

void scMain::startEnemyTurn() {
    chkMagicianAction = true;
    setEnemyAction();
}

void scMain::setEnemyAction() {
    if (std::exchange(chkMagicianAction, false)) {
        setWowAction();
        effect.chkFire();
        setVelmor6Action();
        if (magician.setEnemyAction() != 0) return;  // `endSpells` resumes the turn.
    }
    if (fightChara) return;  // The boss has walked into the hero's sword, and the melee goes on.
    checkTreasure();
    if (cleared) return;
    countWhirlwind();
    setWalk();
}

void scMain::endSpells(bool volley) {
    // The boss's own spells are not waited for, so by now the hero may be doing anything.
    if (!volley && acting_) return;
    beginAction();
    setEnemyAction();
}

void scMain::countWhirlwind() {
    if (!kel.nowTornesk) return;
    emptyRoute();
    if (++kel.cntTornesk < kWhirlwindTurns) return;
    kel.endWhirlwind();
    kel.nowDirection = Direction::Down;
}

void scMain::setWowAction() {
    for (Chara* walker : charasOf(kinds::wisps + KindSet{keys::velmor5})) {
        walker->cnt = 0;
        if (walker->alive) setMoveWow(*walker);
    }
}

void scMain::setMoveWow(Chara& walker) {
    const bool boss = walker.kind == keys::velmor5;
    if (walker.cnt >= walker.cntMax) {
        if (!boss) return;
        waitTap = false;  // Until the spell ends, or the action under way does.
        magician.shotSpellVelmor(walker, walker.direction);
        m.snd->play(sounds::spell, 10);
        return emptyRoute();
    }
    walker.cnt += kMoveCost;
    const Hand hand = walker.kind == keys::redwow ? Hand::Right : Hand::Left;
    const auto way = objects.followWall(walker.cell(), walker.direction, hand);
    if (!way) return;
    walker.direction = *way;
    walker.setCell(walker.cell().neighbour(*way));
    boss ? moveVelmor5(walker) : moveWisp(walker);
}

void scMain::moveWisp(Chara& wisp) {
    if (wisp.cell() == kel.cell()) chkAchievement(wisp);
    glide(wisp, kWispSecondsByCntMax / wisp.cntMax);
}

void scMain::moveVelmor5(Chara& boss) {
    boss.playFrom(motions::walkSword[boss.direction]);
    if (boss.cell() == kel.cell() && kel.nowSword) return startFight(boss);
    glide(boss, kBossMoveSeconds);
}

void scMain::glide(Chara& walker, double seconds) {
    if (walker.cell() == kel.cell()) after(seconds * kContactAt, [this] { setDeath(); });
    m.runtime.clock.tween(walker, seconds, spotOf(walker.cell()),
                          rule([this, &walker] { setMoveWow(walker); }));
}

void scMain::setVelmor6Action() {
    Chara* boss = getCharaByKind({keys::velmor6}, false);
    if (!boss || !boss->alive) return;
    using enum Direction;
    for (const Direction way : {Up, Down, Left, Right}) magician.shotSpellVelmor(*boss, way);
    m.snd->play(sounds::spell, 10);
    emptyRoute();
}

}  // namespace velmor
