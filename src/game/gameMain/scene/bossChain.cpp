// The six forms of the boss: a knight, three doubles with the true wizard among them, a dragon,
// the lord himself, and what he turns into.

#include "game/gameMain/scene/scMain.h"

namespace velmor {
namespace {

constexpr KindSet kWizardForms{keys::velmor2, keys::velmor3};

void banish(Chara& form) {
    takeOut(form);
    form.appear = false;
}

Chara& summon(const scMain& p, Key kind) {
    Chara& form = *p.getCharaByKind({kind}, false);
    form.visible = form.alive = true;
    return form;
}

}  // namespace

void scMain::setVelmor2() {
    for (Chara* form : charasOf(kWizardForms)) form->alive = true;
}

void scMain::setVelmor4() {
    for (Chara* form : charasOf(kWizardForms)) banish(*form);
    summon(*this, keys::velmor4).playFrom(nameOf(Direction::Left));
    m.snd->play(sounds::kill, 15);
}

void scMain::setVelmor5() {
    banish(*getCharaByKind({keys::velmor4}, false));
    summon(*this, keys::velmor5);
    m.snd->play(sounds::kill, 15);
}

void scMain::killVelmor() {
    m.snd->removeAllSound();
    m.snd->play(sounds::kill, 15);
    m.snd->play(sounds::shout, 15);
    fightChara->stop();
    endWalk();
    chkAchievementTreasure(keys::velmor);
    after(3, [this] { killVelmor2(); });
}

void scMain::killVelmor2() {
    fightChara->stopAt(motions::dead);
    kel.endWhirlwind();
    setVsDirection(*fightChara, false);
    kel.setMotion(HeroMotion::walkStop);
    emptyRoute();
    after(3, [this] { killVelmor3(); });
}

void scMain::killVelmor3() {
    fightChara->playFrom(motions::change);
    emptyRoute();
    m.snd->play(sounds::transformation, 15);
    after(5, [this] { killVelmor4(); });
}

void scMain::killVelmor4() {
    takeOut(*fightChara);
    emptyRoute();
    Chara& boss = summon(*this, keys::velmor6);
    boss.play(motions::appear);
    // Never in line with the hero, who could not escape its first spells.
    Cell place = boss.cell();
    if (kel.cell().x == boss.X) place = place.neighbour(Direction::Right);
    if (kel.cell().y == boss.Y) place = place.neighbour(Direction::Up);
    boss.moveTo(place);
    playFloorMusic();
    after(3, [this] { killVelmor5(); });
}

void scMain::killVelmor5() {
    velmorStatus = BossStage::lastForm;
    fightChara = nullptr;
    getCharaByKind({keys::velmor6}, false)->play(motions::walkSword.down);
    endAction();
}

/// The exchange is still under way; its end sheathes the sword and gives input back.
void scMain::killVelmor6() {
    m.snd->removeAllSound();
    m.snd->play(sounds::kill, 15);
    takeOut(*fightChara);
    endWalk();
    dropKey(fightChara->cell());
    chkAchievement(*fightChara);
}

void scMain::dropKey(Cell cell) {
    key->moveTo(cell);
    key->visible = true;
}

}  // namespace velmor
