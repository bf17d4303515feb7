// From touches to actions.

#include "game/gameMain/items/ItemSelector.h"
#include "game/gameMain/scene/scMain.h"

namespace velmor {
namespace {

constexpr Blink kCursorBlink{.seconds = 20, .maxAlpha = 0.8, .minAlpha = 0, .interval = 200};

bool onInfoButton(rt::Point at) {
    return at.x > MainView::w - dots(14) && at.y < dots(14);
}

bool callsForSword(const Chara& object) {
    static constexpr KindSet kAlways = kinds::magicians + kinds::slimes + kinds::ropers +
                                       kinds::meleeOpponents +
                                       KindSet{keys::velmor4, keys::jiji,  keys::dummy, keys::baba,
                                               keys::imomusi, keys::brask, keys::ombaru};
    if (object.kind == keys::anamon) return object.appear;
    if (object.kind == keys::flowerMonster) return object.currentMotion == motions::grow;
    return kAlways.contains(object.kind);
}

}  // namespace

void scMain::eTouch(rt::Touch touch) {
    // A touch is a tap on the hero only until it ends, whoever takes its end.
    const bool onHero = tapKel;
    if (touch.phase != rt::TouchPhase::Moved) tapKel = false;

    if (cleared || (item.itemSelector->visible && !hint.visible)) return;
    if (info.nowShow) return info.setTouch(touch);
    if (touch.phase == rt::TouchPhase::Began) touchBegan(touch.at);
    if (touch.phase == rt::TouchPhase::Moved && onHero) touchMoved(touch.at);
    if (touch.phase == rt::TouchPhase::Ended) touchEnded(touch.at, onHero);
}

void scMain::touchBegan(rt::Point at) {
    if (desc || hint.visible) return;
    if (waitTap && item.chkTapButton(at)) return addChild(*item.itemSelector);
    const Cell cell = cellAt(at);
    if (!cell.onBoard()) return;
    targetX = cell.x;
    targetY = cell.y;
    if (cell != kel.cell()) return waitTap ? setTouch() : updateRoute();

    // The release decides between a swing and a turn. During a walk, this target ends it.
    tapKel = waitTap && !kel.nowTornesk;
    changeDirectionKel = false;
}

void scMain::touchMoved(rt::Point at) {
    tapKel = waitTap;
    const auto way = kel.cell().directionTo(cellAt(at));
    if (!tapKel || !way || *way == kel.nowDirection) return;
    kel.turnTo(*way);
    changeDirectionKel = true;
}

void scMain::touchEnded(rt::Point at, bool onHero) {
    if (desc) return addDesc(m.floorNo);
    if (onInfoButton(at)) dispInfo();
    if (hint.visible) return hint.chkClose(at);
    if (onHero && !changeDirectionKel && cellAt(at) == target() && waitTap) setTouch();
}

void scMain::dispInfo() {
    addChild(*info.bgSelect);
    info.nowShow = true;
}

void scMain::setTouch() {
    beginAction();
    if (chkUseItem() || chkFuki()) return;
    if (target() == kel.cell()) return actOnOwnCell();
    if (chkPump()) return;
    updateRoute();
    chkOpenSword() ? kel.setMotion(HeroMotion::openSword) : setWalk();
}

bool scMain::chkFuki() {
    if (!getCharaOfKind(target(), {keys::girl}) || kel.dogStatus > HeroGear::dogCarried)
        return false;
    effect.addFuki(target(), motions::dog);
    endAction();
    return true;
}

void scMain::actOnOwnCell() {
    hideCursor();
    if (kel.nowTornesk) return endAction();
    kel.inPuffsuit() ? shotPump() : kel.setMotion(HeroMotion::swingSword);
}

bool scMain::chkPump() {
    const Chara* prey = getChara(target());
    if (!kel.inPuffsuit() || !prey || !prey->pumpable || !prey->alive) return false;
    if (prey->kind == keys::anamon && !prey->appear) return false;
    const auto way = kel.cell().directionTo(target());
    if (!way || !isHorizontal(*way)) return false;
    if (kel.cell().distanceTo(target()) > 2 * effect.pumpReach(*way)) return false;
    kel.nowDirection = *way;
    shotPump();
    return true;
}

void scMain::shotPump() {
    effect.shotPump(profileOf(kel.nowDirection));
}

bool scMain::chkOpenSword() const {
    if (kel.inPuffsuit() || kel.nowTornesk || kel.nowSword) return false;
    const Chara* object = getChara(target());
    return object && callsForSword(*object);
}

void scMain::updateRoute() {
    cursor->moveTo(target());
    cursor->visible = true;
    cursor->blink(kCursorBlink);
    kel.route = rt.getRoute(kel.cell(), target());
}

void scMain::hideCursor() {
    cursor->removeBlink();  // Its end would show the cursor again.
    cursor->visible = false;
}

}  // namespace velmor
