// Spells in flight. What a spell will do is decided when it is launched.

#include "game/gameMain/enemies/enemyMagician.h"
#include "game/gameMain/scene/scMain.h"

namespace velmor {
namespace {

constexpr double kSecondsPerHalfCell = 0.06;

struct CasterSpell {
    KindSet kinds;
    SpellKind spell;
};

/// A caster that is not listed draws one of the four for each spell.
constexpr CasterSpell kCasterSpells[] = {
    {{keys::mage, keys::redslime}, SpellKind::plain},
    {{keys::sorcerer}, SpellKind::corridor},
    {{keys::druid, keys::blueslime}, SpellKind::wallBreaking},
    {{keys::wizard, keys::velmor2, keys::velmor3, keys::darkgreenslime}, SpellKind::piercing},
};

}  // namespace

// Every sprite starts taken out, because chkEndAllSpells takes a visible one for a spell in
// flight.
void enemyMagician::init() {
    for (Chara*& sprite : spell) {
        sprite = &p.add(m.ico->getChara(keys::spell, {}, this));
        takeOut(*sprite);
    }
}

SpellKind enemyMagician::spellKindOf(const Chara& caster) {
    if (const CasterSpell* row = rowFor(caster.kind, kCasterSpells)) return row->spell;
    // Each row has a different spell, so drawing a row gives the four kinds equal odds; a second
    // row for one kind would raise its share.
    return kCasterSpells[m.runtime.random.below(std::size(kCasterSpells))].spell;
}

void enemyMagician::shotSpell() {
    m.snd->play(sounds::spell, 10);
    // One list serves the whole volley, so the casters' order counts: a wall claimed by one spell
    // no longer stops the plain and wall-breaking ones launched after it.
    ClaimedWalls claimed;
    for (const Chara* caster : p.charasOf(kinds::casters)) {
        if (!caster->alive || !caster->appear || !caster->shotSpell) continue;
        launch(*caster, spellKindOf(*caster), caster->direction, claimed);
    }
    volleyFlying_ = true;
}

// A piercing spell claims no wall. As volleyFlying_ is not set here, the end of this spell alone
// reports false to endSpells.
void enemyMagician::shotSpellVelmor(const Chara& boss, Direction way) {
    ClaimedWalls none;
    if (boss.alive) launch(boss, SpellKind::piercing, way, none);
}

void enemyMagician::launch(const Chara& caster, SpellKind kind, Direction way,
                           ClaimedWalls& claimed) {
    const kelManager& kel = p.kel;
    const Cell stop = findSpellStop(p.objects, kind, caster.cell(), way, kel.cell(), claimed);
    const bool hits = stop == kel.cell();
    // A spell flying down is blocked by a hero who faces up with the sword sheathed, or right with
    // it drawn.
    const bool blocked =
        hits && !kel.inPuffsuit() && shieldBlocks(way, kel.nowDirection, kel.nowSword);

    // The pool is used in rotation: after sprite 9 comes (9 + 1) % 10 = 0.
    Chara& sprite = *spell[std::exchange(spellCnt, (spellCnt + 1) % spellMax)];
    const std::string letter(1, static_cast<char>(kind));
    sprite.data = {letter};
    sprite.alive = hits && !blocked;
    sprite.play(letter + nameOf(way).front());
    fly(sprite, caster.cell(), stop, way, p.rule([this, &sprite, kind, blocked] {
        if (sprite.alive) return p.setDeath();
        blocked ? setShieldSpell(sprite, kind) : endSpell(sprite, kind);
    }));
}

void enemyMagician::fly(Chara& sprite, Cell from, Cell stop, Direction way, rt::Callback<> onEnd) {
    sprite.visible = true;
    // Set at the start of the flight, because endSpell reads the stopping place back from the
    // sprite; a negative y becomes 0.
    sprite.setCell({stop.x, std::max(stop.y, 0)});
    sprite.setPosition(spotOf(from) + dots(way, 7));
    sprite.removeTweens();
    // A distance of 4 takes (4 - 1) * 0.06 = 0.18 seconds; 0 or 1 takes no time.
    const double seconds = std::max(from.distanceTo(stop) - 1, 0) * kSecondsPerHalfCell;
    m.runtime.clock.tween(sprite, seconds, spotOf(stop) - dots(way, 9), std::move(onEnd));
}

void enemyMagician::setShieldSpell(Chara& sprite, SpellKind kind) {
    m.snd->play(sounds::shield, 10);
    endSpell(sprite, kind);
}

void enemyMagician::endSpell(Chara& sprite, SpellKind kind) {
    const Cell stop = sprite.cell();
    if (kind == SpellKind::wallBreaking) p.wall.breakWall(stop);
    if (kind == SpellKind::corridor && stop != p.kel.cell()) {
        // A flight that left the board lights the last cell that it crossed.
        p.effect.addFire({2 * stop.column(), 2 * stop.row()}, 1);
    }
    // This goes before the check, which would otherwise still count the sprite as flying.
    takeOut(sprite);
    chkEndAllSpells();
}

// Runs at each spell's end but reports only when the whole pool is hidden; the exchange lets a
// volley be reported as true just once.
void enemyMagician::chkEndAllSpells() {
    if (std::ranges::none_of(spell, &Chara::visible))
        p.endSpells(std::exchange(volleyFlying_, false));
}

void enemyMagician::freezeSpells() {
    for (Chara* sprite : spell) {
        sprite->removeTweens();
        if (!sprite->alive) sprite->stop();
    }
}

void enemyMagician::dropSpells() {
    for (Chara* sprite : spell) takeOut(*sprite);
}

}  // namespace velmor
