// The hero's steps along his route.

#include "game/gameMain/scene/scMain.h"

namespace velmor {

void scMain::setWalk() {
    if (kel.cell() == target() || kel.route.empty()) return stopWalking();
    if (chkOpenSword()) return kel.setMotion(HeroMotion::openSword);

    const RouteStep step = kel.route.front();
    kel.setMotion(HeroMotion::walk);
    kel.nowDirection = step.direction;  // Also where the suit or the whirlwind does not show it.
    if (reactToStep(step.cell)) return;

    if (!kel.nowWalking) m.snd->playLooped(sounds::walk, 13);
    kel.nowWalking = true;
    stepFrom_ = kel.cell();
    kel.body->walkTo(step.cell, kel.speed, rule([this] { chkItem(); }));
    kel.route.erase(kel.route.begin());
}

void scMain::stopWalking() {
    endWalk();
    // In the whirlwind a sheathing would be ignored, and so never end.
    if (kel.nowSword && !kel.nowTornesk) return kel.setMotion(HeroMotion::closeSword);
    kel.setMotion(HeroMotion::walkStop);
    endAction();
}

void scMain::walkOnOrWait() {
    kel.route.empty() ? endAction() : setWalk();
}

// Without a walk or a route to end, the cursor stays: it marks a target that cannot be reached.

void scMain::emptyRoute() {
    if (!kel.route.empty()) hideCursor();
    kel.route.clear();
}

void scMain::endWalk() {
    if (kel.nowWalking) hideCursor();
    emptyRoute();
    kel.nowWalking = false;
    m.snd->removeSound(sounds::walk);
}

void scMain::u_turn() {
    emptyRoute();
    kel.body->removeTweens();
    kel.body->walkTo(stepFrom_, kel.speed * 0.4, rule([this] { chkItem(); }));
}

}  // namespace velmor
