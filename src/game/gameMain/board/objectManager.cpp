/*
 * Turns a floor's layout text into the actors of the scene. setMaps must run before init, which
 * reads the text back from p.objects. init goes over the whole board once for each pass, and the
 * order matters: the fixed objects must exist before findNamedObjects looks them up, and
 * dressFixed must have had its chance to set lastStage, which decides whether key and door show.
 * The hero and the rest follow, so they are drawn later than the fixed objects.
 */
#include "game/gameMain/board/objectManager.h"

#include "game/gameMain/board/CellField.h"
#include "game/gameMain/board/mapData.h"
#include "game/gameMain/scene/scMain.h"

namespace velmor {
namespace {

constexpr Blink kHeroEntry{.seconds = 2, .maxAlpha = 0.7, .minAlpha = 0.5, .interval = 20};

void applyField(Chara& object, std::string_view field) {
    // Down is not in the list: "d" and a blank both leave the direction that the actor came with.
    for (const Direction way : {Direction::Up, Direction::Right, Direction::Left}) {
        if (field[CellField::kDirectionAt] == nameOf(way).front()) object.direction = way;
    }
    // A blank differs from "0": the field "dRl03" sets cnt to 0 and cntMax to 3, while "dR   "
    // leaves both as they were.
    if (field[CellField::kCntAt] != ' ') object.cnt = field[CellField::kCntAt] - '0';
    if (field[CellField::kCntMaxAt] != ' ') object.cntMax = field[CellField::kCntMaxAt] - '0';
}

/// Places the picture as if it had another size.
void recentre(Chara& object, int pixelX, int pixelY) {
    object.pixelX = pixelX;
    object.pixelY = pixelY;
    // Moving to the cell it already stands on works out the picture's place again from the new
    // size.
    object.moveTo(object.cell());
}

}  // namespace

void objectManager::setMaps() {
    p.objects = BoardGrid(mapData::getMap(m.floorNo));
}

void objectManager::init() {
    buildPass(ObjectCode::Pass::Fixed, &objectManager::buildFixed);
    findNamedObjects();
    buildPass(ObjectCode::Pass::Hero, &objectManager::buildHero);
    buildPass(ObjectCode::Pass::Rest, &objectManager::buildRest);
    // Added last of all, and straight through p.add, so it never enters p.charas as the objects
    // from build() do.
    p.cursor = &p.add(m.ico->getChara(keys::cursor, {3, 3}, &p));
    p.cursor->x = -100;
}

void objectManager::buildPass(ObjectCode::Pass pass, Builder builder) {
    for (const Cell cell : kAllCells) {
        const ObjectCode* code = findObjectCode(p.objects.at(cell));
        if (code && code->pass == pass) (this->*builder)(*code, cell);
    }
}

Chara& objectManager::build(Key image, Key kind, Cell cell, ActorOwner* owner) {
    Chara& object = p.add(m.ico->getChara(image, cell, owner));
    // Image and kind can differ: code f4 takes the picture of keys::brask, but the rules must find
    // it as keys::velmor4.
    object.kind = kind;
    p.charas.push_back(&object);
    return object;
}

void objectManager::buildFixed(const ObjectCode& code, Cell cell) {
    static constexpr KindSet kHiddenAtFirst{keys::specialflag, keys::treasure2, keys::hintPaper,
                                            keys::tavi, keys::anamon};
    Chara& object = build(code.image, code.kind, cell, &p);
    object.visible = !kHiddenAtFirst.contains(code.kind);
    dressFixed(object);
}

void objectManager::dressFixed(Chara& object) {
    if (object.kind == keys::nerith) object.stopAt(motions::ishi);
    if (object.kind == keys::door2) object.stopAt(motions::close);
    if (object.kind == keys::tavi) recentre(object, kActorArt, kActorArt);
    if (object.kind == keys::anamon) {
        p.wall.addHole(object.cell());
        object.appear = false;
    }
    // Sets the flag that findNamedObjects reads right after this pass; layoutRules.h allows this
    // kind on the last floor only.
    if (object.kind == keys::crystalLod) {
        object.stopAt(motions::none);
        lastStage = true;
    }
}

void objectManager::findNamedObjects() {
    // Key, door and treasure are used below without a test, because the layout check demands
    // exactly one of each on every floor. A second treasure and a hint paper may be missing.
    p.key = p.getCharaByKind({keys::key}, false);
    p.door = p.getCharaByKind({keys::door}, false);
    p.treasure = p.getCharaByKind({keys::treasure}, false);
    p.treasure2 = p.getCharaByKind({keys::treasure2}, false);
    p.makimono = p.getCharaByKind({keys::hintPaper}, false);

    p.key->visible = !lastStage && m.floorNo != floors::boss;
    p.door->visible = !lastStage;
    // The treasure shows from the start after a fall to the floor below the hole, or when its
    // field says so, as "dTu  " does on floor 8.
    p.treasure->visible = (m.floorNo == floors::belowTheHole && m.fallStart) ||
                          p.objects.at(p.treasure->cell())[CellField::kDirectionAt] == 'u';
}

void objectManager::buildHero(const ObjectCode& /*code*/, Cell cell) {
    // The hero is one lasting object that is reset and put on the cell, not built from the
    // catalogue like the others.
    p.kel.initChara();
    p.kel._setFloorStart(p);
    p.addChild(*p.kel.body);
    p.kel.body->moveTo(cell);
    p.kel.body->blink(kHeroEntry);
    p.kel.updateKelFps();
}

void objectManager::buildRest(const ObjectCode& code, Cell cell) {
    // Fires and holes are handed over whole and return here, so neither the hiding nor the field's
    // digits below apply to them.
    if (code.kind == keys::fire) return p.effect.layFire(cell);
    if (code.kind == keys::hole) return p.wall.addHole(cell);
    // Two blockers without an owner stand above him and above to his left: for (6, 6) on floor 7
    // they are at (6, 4) and (4, 4). The layout check keeps him off the top row and the left
    // column, so both cells exist.
    if (code.kind == keys::jiji) {
        const Cell above = cell.neighbour(Direction::Up);
        build(keys::dummy, keys::dummy, above, nullptr);
        build(keys::dummy, keys::dummy2, above.neighbour(Direction::Left), nullptr);
    }
    Chara& object = build(code.image, code.kind, cell, &ownerOf(code.kind));
    if (code.kind == keys::jiji) recentre(object, 54, 92);
    if (code.kind == keys::rock) object.stopAt(motions::normal);
    // Objects of this pass start hidden, but the blockers built above are left as they are.
    object.visible = false;
    applyField(object, p.objects.at(cell));
}

// The owner is chosen by kind alone: casters go to p.magician, ropers to p.roper, and any other
// kind to the scene itself.
ActorOwner& objectManager::ownerOf(Key kind) {
    if (kinds::casters.contains(kind)) return p.magician;
    if (kinds::ropers.contains(kind)) return p.roper;
    return p;
}

}  // namespace velmor
