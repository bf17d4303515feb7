/*
 * Builds the scene the first time it is put on the stage, and gives the other rules their lookups
 * over the board objects. `init` adds the layers from back to front and connects the touch
 * listener last; `remove` cuts that listener and the attempt's callbacks. The lookups for a single
 * object search `charas` from the end, so the object built last wins where several match. The top
 * panel is redrawn whole from `hp` and `kel.gotPow`, and `endMotion` turns the end of certain
 * motions into the next link of the running action.
 */
#include "game/gameMain/scene/scMain.h"

#include <ranges>

#include "game/gameMain/items/ItemSelector.h"
#include "game/main.h"
#include "game/uiUtility.h"
#include "game/utils/fontManager.h"
#include "runtime/text/TextField.h"

namespace velmor {
namespace {

constexpr int kBaseHp = 150;
constexpr int kHpPerPowerItem = 35;

template <class Test>
Chara* lastWhere(const std::vector<Chara*>& charas, bool onlyVisible, Test test) {
    for (Chara* object : charas | std::views::reverse) {
        if ((object->visible || !onlyVisible) && test(*object)) return object;
    }
    return nullptr;
}

// The width is a fifth of the points, in dots: 185 points give `dots(185) / 5`.
std::unique_ptr<rt::Quad> hpGauge(int points, rt::Rgb color) {
    return uiUtility::createQuad(dots(points) / 5, dots(6), dots(17), dots(5), color);
}

}  // namespace

scMain::scMain(MainView& root)
    : m(root),
      kel(*root.kel),
      wall(root, this),
      item(root, *this),
      tr(root, *this),
      magician(root, *this),
      roper(root, *this),
      effect(root, *this),
      hint(root, *this),
      info(root, *this),
      rt(objects),
      obj(root, *this) {}

// The scene may be put on the stage again; having children shows that it is already built.
void scMain::addedToStage() {
    if (children().empty()) init();
}

void scMain::init() {
    make<rt::Quad>(m.w, m.h, 0x000000);
    add(wall.getBackground());
    obj.setMaps();
    wall.qbWall = &make<rt::QuadBatch>();
    wall.updateWall();
    wall.addGround();
    effect.addUnderObjects();
    obj.init();
    item.init();
    info.init();
    magician.init();
    effect.addForeObjects();
    addChild(*item.itemSelector);
    item.itemSelector->visible = false;
    initTopObjects();
    add(m.font->createBitmapFontText("FLOOR" + std::to_string(m.floorNo), 150, 40, 0x00FF00,
                                     m.w - 140, m.h - dots(12)));
    m.runtime.screen.stage.touched.connect(
        listening_.bind([this](rt::Touch touch) { eTouch(touch); }));
}

// The attempt ends first, so that none of its pending steps runs on a scene being taken down.
void scMain::remove() {
    endAttempt();
    listening_.end();
    item.remove();
    info.remove();
}

void scMain::initTopObjects() {
    qbTop = &make<rt::QuadBatch>();
    add(m.font->createBitmapFontText("HP", dots(13), dots(16), 0xFFFFFF, 10, 0));
    make<rt::Image>(m.ico->getTexture(keys::btInfo), rt::Point{m.w, 0} + dots(-14, 2));
    // A newly built scene starts with full HP: 150, or 185 when `gotPow` is 1. It must be set
    // before the panel is drawn.
    hp = kBaseHp + kHpPerPowerItem * kel.gotPow;
    updateTopPanel();
}

// `hpMax` is worked out afresh, so a gain in `gotPow` lengthens the black bar while `hp` stays as
// it was. The green bar goes over the black one, and is left out at 0 or below.
void scMain::updateTopPanel() {
    hpMax = kBaseHp + kHpPerPowerItem * kel.gotPow;
    qbTop->reset();
    qbTop->addQuad(*uiUtility::createQuad(m.w, dots(16), 0, 0, 0x555555, 0x222222));
    qbTop->addQuad(*hpGauge(hpMax, 0x000000));
    if (hp > 0) qbTop->addQuad(*hpGauge(hp, 0x00FF00));
}

Chara* scMain::getChara(Cell cell, bool onlyVisible) const {
    return lastWhere(charas, onlyVisible,
                     [&](const Chara& object) { return object.cell() == cell; });
}

// The kind is tested after the lookup: an object of a wanted kind is missed if a later-built
// visible one shares its cell.
Chara* scMain::getCharaOfKind(Cell cell, const KindSet& wanted) const {
    Chara* object = getChara(cell);
    return object && wanted.contains(object->kind) ? object : nullptr;
}

Chara* scMain::getCharaByKind(const KindSet& wanted, bool onlyVisible) const {
    return lastWhere(charas, onlyVisible,
                     [&](const Chara& object) { return wanted.contains(object.kind); });
}

std::vector<Chara*> scMain::charasOf(const KindSet& wanted) const {
    std::vector<Chara*> found;
    std::ranges::copy_if(charas, std::back_inserter(found),
                         [&](const Chara* object) { return wanted.contains(object->kind); });
    return found;
}

// An existing object of the kind is reused, even if hidden or dead; with several, the last built
// is moved. A new one joins the end of `charas`, so lookups find it first.
void scMain::setChara(Cell cell, Key kind) {
    Chara* object = getCharaByKind({kind}, false);
    if (!object) object = charas.emplace_back(&add(m.ico->getChara(kind)));
    object->visible = object->alive = true;
    object->moveTo(cell);
}

void scMain::chkAchievementTreasure(Key achievement) {
    m.m->exeGooglePlay(services::unlock, achievement);
}

void scMain::endMotion(Key notice) {
    if (notice == notices::tavigrow) walkOnOrWait();
    if (notice == notices::punked) effect.punked();
    if (notice == notices::fightEndOpenSword) fight1();
}

}  // namespace velmor
