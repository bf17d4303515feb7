// What the hero finds on the cell at which a step ends.

#include "game/gameMain/gimmickManager.h"
#include "game/gameMain/scene/scMain.h"

namespace velmor {
namespace {

constexpr int kPoison = 150;
constexpr int kPoisonWithAntidote = 10;
constexpr double kSecondsInCage = 1;

void pickUp(scMain& p, Key item) {
    p.m.snd->play(sounds::getTreasure, 10);
    p.item.addItem(item);
}

void receiveQuestItem(scMain& p, Key item, HeroGear::DogQuest stage) {
    p.kel.dogStatus = stage;
    p.m.snd->playArmed(sounds::getTreasure, 10, flow::none);
    p.item.addItem(item);
}

void explainFirstItem(scMain& p) {
    if (p.m.ownTreasure.size() == 1) p.addDesc(scMain::kItemPanel);
}

void mushroom(scMain& p, Chara& object) {
    p.effect.getKinoko();
    object.visible = false;
    p.hp -= p.m.selectedItem == keys::potionofunlock ? kPoisonWithAntidote : kPoison;
    p.updateTopPanel();
    p.hp <= 0 ? p.setDeath() : p.chkAchievementTreasure(keys::doku);
}

void hintPaper(scMain& p, Chara& paper) {
    paper.visible = false;
    p.m.snd->play(sounds::getHint, 15);
    p.hint.showHint(p.m.floorNo);
    p.emptyRoute();
}

void door(scMain& p, Chara&) {
    if (p.gotKey) p.setClearFloor();
}

void cage(scMain& p, Chara& object) {
    if (object.currentMotion != motions::open) return;
    p.kel.body->visible = false;
    p.after(kSecondsInCage, [&p] { p.getDoor2(); });
}

void dog(scMain& p, Chara& object) {
    receiveQuestItem(p, keys::dog, HeroGear::dogCarried);
    object.visible = false;
    explainFirstItem(p);
}

void girl(scMain& p, Chara& object) {
    if (p.kel.dogStatus != HeroGear::dogReturned) return;
    receiveQuestItem(p, keys::flower, HeroGear::flowerReceived);
    object.play(motions::giveFlower);
    p.effect.addFuki(object.cell(), motions::tks);
}

void pedestal(scMain& p, Chara& object) {
    if (rodOn(object).empty()) return;
    pickUp(p, rodOn(object));
    object.stopAt(motions::none);
    object.data.clear();
}

void heroine(scMain& p, Chara& object) {
    if (object.currentMotion == motions::ishi) return;
    object.visible = false;
    pickUp(p, keys::nerith);
}

void key(scMain& p, Chara& object) {
    if (std::exchange(p.gotKey, true)) return;
    p.m.snd->playArmed(sounds::getKey, 10, flow::gotKey);
    object.visible = false;
    p.make<rt::Image>(p.m.ico->getTexture(keys::key2), rt::Point{p.m.left, p.m.h} + dots(23, -18));
    p.chkAchievement(object);
}

void openChest(scMain& p, Chara& chest, Key item) {
    chest.visible = false;
    pickUp(p, item);
    explainFirstItem(p);
}

void treasure(scMain& p, Chara& chest) {
    if (std::exchange(p.gotTreasure, true)) return;
    openChest(p, chest, p.tr.treasure());
    p.chkAchievement(chest);
}

void secondTreasure(scMain& p, Chara& chest) {
    if (!std::exchange(p.gotTreasure2, true)) openChest(p, chest, p.tr.treasure2());
}

void extraLife(scMain& p, Chara& flag) {
    if (!flag.alive) return;
    p.m.gimmick->specialFlag = p.m.getSpecialFlag = true;
    takeOut(flag);
    p.m.snd->play(sounds::specialFlag, 10);
    ++p.m.kokesi;
    p.wall.addKokesi();
    p.chkAchievement(flag);
}

/// Only an object that is shown is met.
struct Arrival {
    KindSet kinds;
    void (*settle)(scMain&, Chara&);
};

constexpr Arrival kArrivals[] = {
    {{keys::kinoko}, mushroom},
    {{keys::hintPaper}, hintPaper},
    {{keys::door}, door},
    {{keys::door2}, cage},
    {{keys::dog}, dog},
    {{keys::girl}, girl},
    {{keys::crystalLod}, pedestal},
    {{keys::nerith}, heroine},
    {{keys::dummy2}, [](scMain& p, Chara&) { p.setDeath(); }},
    {{keys::key}, key},
    {{keys::treasure}, treasure},
    {{keys::treasure2}, secondTreasure},
    {{keys::specialflag}, extraLife},
};

}  // namespace

void scMain::chkItem() {
    if (wall.isHole(kel.cell())) return m.setOchi();
    for (Chara* object : charas) {
        if (!object->visible || object->cell() != kel.cell()) continue;
        if (const Arrival* arrival = rowFor(object->kind, kArrivals))
            arrival->settle(*this, *object);
        const bool inCage = !kel.body->visible;
        if (cleared || inCage) return;
    }
    checkTreasure();
    if (cleared) return;
    if (kel.route.empty()) {
        hideCursor();
        endWalk();
    }
    startEnemyTurn();
}

void scMain::getDoor2() {
    kel.body->visible = true;
    endWalk();
    kel.turnTo(Direction::Down);
    if (!m.carries(keys::goldmatock)) pickUp(*this, keys::goldmatock);
    endAction();
}

void scMain::checkTreasure() {
    if (!cleared && !gotTreasure && !treasure->visible && tr.chkAppear()) treasure->visible = true;
}

}  // namespace velmor
