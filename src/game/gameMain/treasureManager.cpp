/*
 * Holds a table, indexed by floor number, of what the chests contain and which test brings the
 * main chest out. `chkAppear` runs the current floor's test on the board as it stands, reading
 * mostly the cells and `alive` flags of the objects in `charas`. The tests remember nothing, so an
 * answer can turn from true back to false as play goes on. On the last floor the same call also
 * looks for the final arrangement and ends the game through `setClearAll`.
 */
#include "game/gameMain/treasureManager.h"

#include "game/gameMain/board/mapData.h"
#include "game/gameMain/scene/scMain.h"

namespace velmor {
namespace {

// Hidden objects count too. The fallen are counted only because they stay in `charas` with `alive`
// false.
long countWhere(const scMain& p, const KindSet& wanted, bool alive) {
    return std::ranges::count_if(p.charas, [&](const Chara* object) {
        return object->alive == alive && wanted.contains(object->kind);
    });
}
long fallen(const scMain& p, const KindSet& wanted) {
    return countWhere(p, wanted, false);
}

/// For a chest that something else brings out, or nothing does.
bool never(const scMain&) {
    return false;
}

bool keyTaken(const scMain& p) {
    return !p.key->visible;
}

/// The walls that remain in the middle of floor 10 draw a "2".
bool wallsShowTheAnswer(const scMain& p) {
    // Both lists must hold: breaking too many walls fails as surely as breaking too few. Walls in
    // neither list are not looked at.
    constexpr Cell kBroken[] = {{2, 1}, {2, 5}, {6, 5}, {5, 0}};
    constexpr Cell kStanding[] = {{4, 1}, {4, 3}, {4, 5}, {3, 4}, {5, 2}};
    const auto isWall = [&](Cell slot) { return p.objects.isWall(slot); };
    return std::ranges::none_of(kBroken, isWall) && std::ranges::all_of(kStanding, isWall);
}

// The order matters: roper 1, then 2, then 3 to the right. The lookup finds the dead as well,
// hence the test for fallen ones first. All three must exist on the floor, since `at` uses what it
// finds without a null test.
bool ropersInLine(const scMain& p) {
    const auto at = [&](Key kind) { return p.getCharaByKind({kind}, false)->cell(); };
    return fallen(p, kinds::ropers) == 0 &&
           at(keys::roper1).neighbour(Direction::Right) == at(keys::roper2) &&
           at(keys::roper2).neighbour(Direction::Right) == at(keys::roper3);
}

bool wispsTogether(const scMain& p) {
    const auto wisps = p.charasOf(kinds::wisps);
    // The size test comes first and guards the two indexings.
    return wisps.size() == 2 && wisps[0]->cell() == wisps[1]->cell();
}

// A single fallen flyer is enough to keep the chest away.
bool onlyTowerFallen(const scMain& p) {
    return fallen(p, {keys::tavi}) == 1 && fallen(p, kinds::flyers) == 0;
}

// Objects of every kind count, and the number must be exact: a seventh fallen makes this false
// again.
bool sixFallen(const scMain& p) {
    return std::ranges::count(p.charas, false, &Chara::alive) == 6;
}

// The lookups see only visible objects, so the heroine must have been put down at {0, 4}, and each
// pedestal must be the last-built visible object in its cell.
bool finalArrangement(const scMain& p) {
    const auto holds = [&](Cell cell, Key rod) {
        const Chara* object = p.getCharaOfKind(cell, {keys::crystalLod});
        return object && rodOn(*object) == rod;
    };
    return p.kel.cell() == Cell{4, 4} && p.getCharaOfKind({0, 4}, {keys::nerith}) &&
           holds({2, 2}, keys::redcl) && holds({2, 4}, keys::bluecl) &&
           holds({2, 6}, keys::greencl);
}

struct FloorTreasure {
    Key item;
    bool (*appears)(const scMain&);
    Key secondItem = "";
};

// Row 0 is a filler that keeps index and floor number equal. Tests with `==` want the exact count:
// on floor 1, two fallen green slimes are too few. Floor 13 counts the living instead, so it holds
// however many burrowers there were.
constexpr FloorTreasure treasures[mapData::kFloors + 1] = {
    /*  0 */ {"", never},
    /*  1 */ {keys::matokku, [](auto& p) { return fallen(p, {keys::greenslime}) == 3; }},
    /*  2 */ {keys::jetboots, [](auto& p) { return fallen(p, {keys::blackslime}) == 2; }},
    /*  3 */ {keys::target, [](auto& p) { return fallen(p, {keys::mage}) == 1; }, keys::fireball},
    /*  4 */ {keys::merrowin, keyTaken, keys::kanmuri},
    /*  5 */ {keys::potionofpower, keyTaken, keys::zeni},
    /*  6 */ {keys::sao, never},
    /*  7 */ {keys::puffsuit, [](auto& p) { return p.m.fallStart; }},
    /*  8 */ {keys::redshild, never, keys::makimono},
    /*  9 */ {keys::dragonsword, [](auto& p) { return fallen(p, {keys::anamon}) > 0; }},
    /* 10 */ {keys::blueguntlet, wallsShowTheAnswer},
    /* 11 */ {keys::greencl, never, keys::potionofunlock},
    /* 12 */ {keys::redcl, ropersInLine},
    /* 13 */ {keys::blueshield, [](auto& p) { return countWhere(p, kinds::burrowers, true) == 0; }},
    /* 14 */ {keys::hyperhelmet, wispsTogether, keys::rubemace},
    /* 15 */ {keys::bluecl, onlyTowerFallen},
    /* 16 */ {keys::exculiver, never},
    /* 17 */ {keys::hyperarmor, sixFallen},
    /* 18 */ {keys::sucubus, [](auto& p) { return p.kel.cell() == p.door->cell(); }},
    /* 19 */ {keys::goldmatock, never},
    /* 20 */ {keys::goldmatock, never},
};

}  // namespace

Key treasureManager::treasure() const {
    return treasures[m.floorNo].item;
}

Key treasureManager::treasure2() const {
    return treasures[m.floorNo].secondItem;
}

bool treasureManager::chkAppear() {
    if (m.floorNo == floors::last && finalArrangement(p)) p.setClearAll();
    return treasures[m.floorNo].appears(p);
}

}  // namespace velmor
