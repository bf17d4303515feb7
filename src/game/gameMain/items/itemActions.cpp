// The potion, the crystal rods and the whirlwind.

#include "game/gameMain/items/itemManager.h"
#include "game/gameMain/scene/scMain.h"

namespace velmor {

// The potion is marked as spent only after it has acted, so a tap on a cell where it does nothing
// costs nothing.
bool itemManager::usePotion(Cell cell) {
    if (p.kel.usePotion || !pourPotion(cell)) return false;
    p.kel.usePotion = true;
    p.effect.setMist(cell, true);
    m.snd->play(sounds::getTreasure, 15);
    setItemAlpha(keys::potionofpower);
    return true;
}

// One pour has one effect, and the order decides which: the hero's own cell comes before a fire,
// and a fire before a plant.
bool itemManager::pourPotion(Cell cell) {
    if (cell == p.kel.cell()) {
        p.hp = p.hpMax;
        p.updateTopPanel();
    } else if (p.effect.fire[cell]->alive) {
        p.effect.putOutFire(cell);
    } else if (Chara* sprout = p.getCharaOfKind(cell, {keys::flowerMonster})) {
        sprout->play(motions::grow);
    } else {
        return false;
    }
    return true;
}

// A pedestal that already bears a rod refuses another, and the item then stays with the hero.
bool itemManager::putLod(Cell cell, Key rod) {
    Chara* pedestal = p.getCharaOfKind(cell, {keys::crystalLod});
    if (!pedestal || !rodOn(*pedestal).empty()) return false;
    pedestal->stopAt(rod);
    pedestal->data = {std::string(rod)};
    giveAway(rodOn(*pedestal));
    return true;
}

bool itemManager::tornesk(Cell cell) {
    kelManager& kel = p.kel;
    if (kel.useTornesk || cell != kel.cell()) return false;
    // Set before `setItemAlpha`, whose selection would end a running whirlwind for any key but
    // this one.
    kel.nowTornesk = kel.useTornesk = kel.nowSword = true;
    kel.cntTornesk = 0;
    setItemAlpha(keys::makimono);
    m.snd->playArmed(sounds::battleCry, 15, flow::tornesk);
    kel.setStartPose();
    return true;
}

void itemManager::execTornesk() {
    m.snd->play(sounds::shout, 15);
    p.kel.showWhirlwind();
    // The enemies' turn waits until here, so they do not move during the cry.
    p.startEnemyTurn();
}

}  // namespace velmor
