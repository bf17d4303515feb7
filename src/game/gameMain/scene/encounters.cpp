// What the cell ahead does to the hero. It is decided as he sets out, and happens on the way.

#include "game/gameMain/scene/scMain.h"

namespace velmor {
namespace {

using Reward = scMain::Reward;

// Fractions of the step time.
constexpr double kBounceAt = 0.4;
constexpr double kContactAt = 0.7;

constexpr double kBurnSeconds = 0.35;
constexpr double kLaughSeconds = 2;

bool shown(const Chara& object) {
    return object.visible;
}
bool alive(const Chara& object) {
    return object.alive;
}
bool appeared(const Chara& object) {
    return object.alive && object.appear;
}
bool grown(const Chara& sprout) {
    return sprout.visible && sprout.currentMotion == motions::grow;
}

void atContact(scMain& p, std::function<void()> outcome) {
    p.after(p.kel.speed * kContactAt, std::move(outcome));
}

void death(scMain& p, Chara&) {
    atContact(p, [&p] { p.setDeath(); });
}

void bounce(scMain& p, Chara&) {
    p.after(p.kel.speed * kBounceAt, [&p] { p.u_turn(); });
}

/// A drawn sword wins, if `advantage` holds too; anything less is the hero's death.
void duel(scMain& p, Chara& enemy, bool advantage, std::function<void()> victory) {
    p.meet(enemy);
    p.kel.nowSword&& advantage ? atContact(p, std::move(victory)) : death(p, enemy);
}

void cut(scMain& p, Chara& enemy, bool advantage, Reward reward) {
    duel(p, enemy, advantage, [&p, &enemy, reward] { p.killEnemy(enemy, reward); });
}

void plainEnemy(scMain& p, Chara& enemy) {
    cut(p, enemy, true, Reward::none);
}

void minstrel(scMain& p, Chara& enemy) {
    cut(p, enemy, true, Reward::namuamidabu);
}

void sprout(scMain& p, Chara& enemy) {
    cut(p, enemy, p.kel.originalItem == keys::flower, Reward::treasure2);
}

void dragon(scMain& p, Chara& enemy) {
    const bool fromBehind =
        isHorizontal(p.kel.nowDirection) && p.kel.nowDirection == enemy.direction;
    cut(p, enemy, fromBehind, Reward::treasure2);
}

void dog(scMain& p, Chara& object) {
    p.meet(object);
    if (p.kel.nowSword) plainEnemy(p, object);
}

void oldWoman(scMain& p, Chara&) {
    atContact(p, [&p] { p.TouchBaba(); });
}

void door(scMain& p, Chara& object) {
    if (p.gotKey) object.play(motions::open, notices::openDoor);
}

/// A double of the boss: the sword passes through it.
void bossForm2(scMain& p, Chara& boss) {
    duel(p, boss, true, [] {});
}

void bossForm3(scMain& p, Chara& boss) {
    duel(p, boss, true, [&p] { p.setVelmor4(); });
}

void bossForm4(scMain& p, Chara& boss) {
    duel(p, boss, p.m.selectedItem == keys::rubemace, [&p] { p.setVelmor5(); });
}

void crossing(scMain& p, Chara& roper) {
    p.meet(roper);
    p.roper.startCross(roper);
}

void melee(scMain& p, Chara& opponent) {
    p.meet(opponent);
    p.startFight(opponent);
}

struct Reaction {
    KindSet kinds;
    bool (*when)(const Chara&);
    void (*react)(scMain&, Chara&);
    bool replacesStep = false;
};

constexpr KindSet kObstacles =
    kinds::flyers + kinds::groundObjects + KindSet{keys::tavi, keys::rock, keys::kanameishi};

constexpr Reaction kReactions[] = {
    {{keys::door}, shown, door},
    {kinds::wisps + kinds::burrowers, alive, death},
    {kObstacles, shown, bounce},
    {{keys::dog}, shown, dog},
    {{keys::flowerMonster}, grown, sprout},
    {{keys::baba}, shown, oldWoman},
    {{keys::imomusi, keys::jiji, keys::dummy}, shown, death},
    {{keys::brask}, shown, dragon},
    {{keys::ombaru}, shown, minstrel},
    {kinds::slimes, shown, plainEnemy},
    {kinds::plainMagicians + KindSet{keys::anamon}, appeared, plainEnemy},
    {{keys::velmor2}, appeared, bossForm2},
    {{keys::velmor3}, appeared, bossForm3},
    {{keys::velmor4}, appeared, bossForm4},
    {kinds::ropers, alive, crossing, true},
    {kinds::meleeOpponents, alive, melee, true},
};

}  // namespace

bool scMain::reactToStep(Cell ahead) {
    if (effect.fire[ahead]->alive) {
        after(kBurnSeconds, [this] { setDeath(); });
        return false;
    }
    for (Chara* object : charas) {
        const Reaction* reaction =
            object->cell() == ahead ? rowFor(object->kind, kReactions) : nullptr;
        if (!reaction || !reaction->when(*object)) continue;
        reaction->react(*this, *object);
        if (reaction->replacesStep) return true;
    }
    return false;
}

void scMain::meet(const Chara& object) {
    targetNo = std::ranges::find(charas, &object) - charas.begin();
}

void scMain::killEnemy(Chara& enemy, Reward tag) {
    takeOut(enemy);
    enemy.appear = false;
    m.snd->play(sounds::kill, 15);
    if (tag == Reward::treasure2 && treasure2 && !gotTreasure2) treasure2->visible = true;
    if (tag == Reward::namuamidabu) {
        m.snd->removeSound(sounds::chant);
        if (!getCharaByKind({keys::kinoko}, true)) treasure->visible = true;
    }
    chkAchievement(enemy);
    checkTreasure();
}

void scMain::TouchBaba() {
    u_turn();
    if (!kel.nowSword) return;
    m.snd->play(sounds::laugh, 15);
    startBabaLaugh();
}

void scMain::startBabaLaugh() {
    if (Chara* baba = getCharaByKind({keys::baba}, true)) baba->playFrom(motions::laugh);
    after(kLaughSeconds, [this] { endBabaLaugh(); });
}

void scMain::endBabaLaugh() {
    if (Chara* baba = getCharaByKind({keys::baba}, true)) baba->playFrom(motions::idle);
}

}  // namespace velmor
