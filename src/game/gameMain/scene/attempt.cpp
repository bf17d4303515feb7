// The beginning and end of an action, and the ways in which an attempt ends.

#include "game/gameMain/gimmickManager.h"
#include "game/gameMain/items/ItemSelector.h"
#include "game/gameMain/scene/scMain.h"

namespace velmor {

rt::Callback<> scMain::rule(std::function<void()> step) const {
    if (cleared) return {};
    return attempt_.bind(std::move(step));
}

void scMain::after(double seconds, std::function<void()> step) {
    m.runtime.clock.delayCall(seconds, rule(std::move(step)));
}

void scMain::beginAction() {
    waitTap = false;
    acting_ = true;
}

void scMain::endAction() {
    if (cleared) return;
    endWalk();
    acting_ = false;
    waitTap = true;
}

void scMain::endAttempt() {
    if (cleared) return;
    cleared = true;
    waitTap = false;
    attempt_.end();
    notices.end();
    magician.notices.end();
    kel.leaveFloor();
    effect.dropShots();
    hint.hideHint();
    endWalk();
    hideCursor();
    m.snd->removeAllSound();
}

void scMain::setDeath() {
    if (cleared) return;
    endAttempt();
    item.itemSelector->visible = false;
    kel.body->removeTweens();
    freezeBoard();
    magician.freezeSpells();
    m.snd->playArmed(sounds::death, 10, flow::dead);
    kel.dead();
    m.isDead = true;
}

/// Whatever stands still shows the player, by contrast, what killed him.
void scMain::freezeBoard() {
    static constexpr KindSet kUntouched{keys::door, keys::key, keys::treasure, keys::jiji};
    for (Chara* object : charas) {
        if (object == charas[targetNo] || kUntouched.contains(object->kind)) continue;
        if (object->cell() != kel.cell()) object->stop();
        object->removeTweens();
    }
}

void scMain::setClearFloor() {
    static constexpr KindSet kUntouched{keys::door, keys::treasure, keys::door2};
    if (cleared) return;
    endAttempt();
    m.snd->playArmed(kel.inPuffsuit() ? sounds::puffClear : sounds::floorClear, 10,
                     flow::clearFloor);
    for (Chara* object : charas) {
        if (!kUntouched.contains(object->kind)) object->stop();
    }
    magician.dropSpells();
    kel.setClearFloor();
}

void scMain::setClearAll() {
    if (cleared) return;
    endAttempt();
    kel.setClearAll();
    m.gimmick->clearAll = true;
    m.snd->playArmed(sounds::allClear, 10, flow::clearAll);
}

}  // namespace velmor
