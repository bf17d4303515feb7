// What the selected item does with a tap. Each use answers whether it spent the tap, and one that
// did sees to the end of the action.

#include "game/gameMain/gimmickManager.h"
#include "game/gameMain/scene/scMain.h"

namespace velmor {
namespace {

/// For a use that is over at once.
bool spent(scMain& p) {
    p.endAction();
    return true;
}

// Nothing changes until the old woman is found, visible, in the tapped cell, so a miss keeps the
// coin. `treasure2` must be set wherever she can be met.
bool giveCoin(scMain& p, Cell cell) {
    constexpr Cell kAsideFromHero{4, 0};
    const Chara* oldWoman = p.getCharaOfKind(cell, {keys::baba});
    if (!oldWoman) return false;
    p.item.giveAway(keys::zeni);
    p.m.snd->play(sounds::getTreasure, 10);
    p.m.snd->play(sounds::thanks, 15);
    // When the hero stands on the chest's cell, the chest comes out at {4, 0} instead of under
    // him.
    if (p.kel.cell() == p.treasure2->cell()) p.treasure2->moveTo(kAsideFromHero);
    p.treasure2->visible = true;
    p.chkAchievement(*oldWoman);
    return spent(p);
}

bool giveDog(scMain& p, Cell cell) {
    Chara* girl = p.getCharaOfKind(cell, {keys::girl});
    if (!girl || p.kel.dogStatus != HeroGear::dogCarried) return false;
    p.m.snd->play(sounds::getTreasure, 10);
    girl->playFrom(motions::gotDog);
    p.item.giveAway(keys::dog);
    p.kel.dogStatus = HeroGear::dogReturned;
    p.chkAchievement(*girl);
    return spent(p);
}

// Her motion serves as her state: the goddess takes her from `ishi` to `normal`, the crown from
// `normal` to `bikini`. The crown is therefore refused while she is still `ishi`.
bool changeHeroine(scMain& p, Cell cell, Key from, Key to) {
    Chara* heroine = p.getCharaOfKind(cell, {keys::nerith});
    if (!heroine || heroine->currentMotion != from) return false;
    p.m.snd->play(sounds::getTreasure, 10);
    heroine->stopAt(to);
    p.effect.setMist(cell, false);
    return spent(p);
}

bool goddess(scMain& p, Cell cell) {
    return changeHeroine(p, cell, motions::ishi, motions::normal);
}

// `changeHeroine` has already ended the action, so success returns plain true; going through
// `spent` would end it twice.
bool crown(scMain& p, Cell cell) {
    if (!changeHeroine(p, cell, motions::normal, motions::bikini)) return false;
    p.m.gimmick->bikini = true;
    p.chkAchievementTreasure(keys::bikini);
    return true;
}

// Only a visible object blocks the cell. `setChara` brings back the heroine's existing object if
// there is one, so she is not doubled.
bool putHeroineDown(scMain& p, Cell cell) {
    if (p.getChara(cell)) return false;
    p.setChara(cell, keys::nerith);
    p.item.giveAway(keys::nerith);
    return spent(p);
}

bool blaster(scMain& p, Cell cell) {
    p.effect.shotBlaster(cell, p.getChara(cell));
    return true;
}

// Passing false lets the zapper find hidden objects too, which the blaster's lookup skips. Both
// shots spend the tap even on an empty cell, handing the effect a null.
bool zapper(scMain& p, Cell cell) {
    p.effect.shotZapper(cell, p.getChara(cell, false));
    return true;
}

void breakRock(scMain& p, Chara& rock) {
    struct Hoard {
        unsigned floor;
        Cell cell;
    };
    // Floor and cell must both match. A rock broken anywhere else brings out no chest.
    constexpr Hoard kHoards[] = {{floors::firstRockHoard, {0, 2}},
                                 {floors::secondRockHoard, {0, 8}}};
    rock.blink({.seconds = 1, .maxAlpha = 1, .minAlpha = 0.9, .endDisappear = true});
    for (const auto& [floor, cell] : kHoards) {
        if (floor != p.m.floorNo || cell != rock.cell()) continue;
        p.treasure2->moveTo(cell);
        p.treasure2->visible = true;
    }
    p.chkAchievement(rock);
}

// `cnt` is both the hits taken and the index of the next picture. From 0, the first hit shows
// `hit1` and leaves 1; the fourth shows `broken` and leaves 4, which equals the array's size.
// Further hits are then refused, which also keeps the index in range.
bool hitRock(scMain& p, Cell cell) {
    constexpr std::array kDamage{motions::hit1, motions::hit2, motions::hit3, motions::broken};
    Chara* rock = p.getCharaOfKind(cell, {keys::rock});
    if (!rock || rock->cnt >= std::ssize(kDamage)) return false;
    rock->stopAt(kDamage[rock->cnt++]);
    const bool broken = rock->cnt == std::ssize(kDamage);
    broken ? p.m.snd->play(sounds::rockBreak, 20) : p.m.snd->play(sounds::rockHit, 8);
    if (broken) breakRock(p, *rock);
    return spent(p);
}

// Only a broken wall raises `cntMatock`; hits on rocks are free. Once it is above 0, rocks and
// walls alike are refused.
bool mattock(scMain& p, Cell cell) {
    if (p.kel.cntMatock > 0) return false;
    if (hitRock(p, cell)) return true;
    if (!p.wall.chkBreakWall(cell)) return false;
    ++p.kel.cntMatock;
    p.item.setItemAlpha(keys::matokku);
    return true;
}

// The check runs even if no rod was put, and after `putLod`, so that it sees the new rod. If play
// is over by then, `cleared` makes the tap count as spent.
bool crystalRod(scMain& p, Cell cell) {
    const bool put = p.item.putLod(cell, p.m.selectedItem) && spent(p);
    p.checkTreasure();
    return put || p.cleared;
}

struct ItemUse {
    KindSet kinds;
    bool (*use)(scMain&, Cell);
};

// The lambdas capture nothing, so they convert to the plain function pointer. Their rows pass on
// the manager's own answer and add no `endAction`.
constexpr ItemUse kUses[] = {
    {{keys::zeni}, giveCoin},
    {{keys::dog}, giveDog},
    {{keys::sucubus}, goddess},
    {{keys::kanmuri}, crown},
    {{keys::nerith}, putHeroineDown},
    {{keys::merrowin}, blaster},
    {{keys::target}, zapper},
    {{keys::matokku}, mattock},
    {{keys::goldmatock}, [](scMain& p, Cell cell) { return p.wall.chkBreakWall(cell); }},
    {{keys::fireball}, [](scMain& p, Cell cell) { return p.effect.chkFireball(cell); }},
    {{keys::sao}, [](scMain& p, Cell cell) { return p.effect.chkSao(cell); }},
    {{keys::potionofpower}, [](scMain& p, Cell cell) { return p.item.usePotion(cell); }},
    {{keys::makimono}, [](scMain& p, Cell cell) { return p.item.tornesk(cell); }},
    {kinds::crystalRods, crystalRod},
};

}  // namespace

bool scMain::chkUseItem() {
    const ItemUse* row = item.nowBlinking ? nullptr : rowFor(m.selectedItem, kUses);
    return row && row->use(*this, target());
}

}  // namespace velmor
