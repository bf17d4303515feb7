// The music of each floor, and the state in which each kind of object enters play.

#include "game/gameMain/scene/scMain.h"

namespace velmor {
namespace {

struct FloorMusic {
    unsigned floor;
    unsigned sound;
    unsigned volume;
};

constexpr FloorMusic kDefaultMusic{0, sounds::mainTheme, 10};
constexpr FloorMusic kFloorMusic[] = {
    {3, sounds::dragonMusic, 10},   {6, sounds::shooterMusic, 10}, {10, sounds::dragonMusic, 10},
    {11, sounds::shooterMusic, 10}, {13, sounds::puffMusic, 8},    {15, sounds::shooterMusic, 10},
    {16, sounds::minstrelMusic, 6}, {16, sounds::chant, 16},       {18, sounds::goddessMusic, 8},
    {19, sounds::bossMusic, 10},    {20, sounds::goddessMusic, 8},
};

struct FightValues {
    Key kind;
    int hp;
    int attack;  ///< Kept in the actor's data, but no rule reads it.
    int defence;
};

constexpr FightValues kFightValues[] = {
    {keys::roper1, 50, 10, 10},       {keys::roper2, 75, 10, 10},
    {keys::roper3, 100, 10, 10},      {keys::blueknight, 50, 10, 10},
    {keys::blackknight, 75, 15, 15},  {keys::mirrorknight, 100, 20, 20},
    {keys::hyperknight, 125, 25, 25}, {keys::redknight, 150, 30, 30},
    {keys::lizardman, 175, 35, 35},   {keys::velmor1, 100, 20, 20},
    {keys::velmor5, 260, 35, 35},     {keys::velmor6, 400, 50, 50},
};

void asItIs(scMain&, Chara&) {}
void idle(scMain&, Chara& object) {
    object.play(motions::idle);
}
void dormant(scMain&, Chara& boss) {
    boss.alive = false;
}

void onGuard(scMain&, Chara& knight) {
    knight.direction = Direction::Down;
    knight.play(motions::walkDown);
}

void firstBossForm(scMain& p, Chara& boss) {
    boss.setFps(Chara::kAllMotions, 16);
    onGuard(p, boss);
}

void walkingBossForm(scMain& p, Chara& boss) {
    boss.play(motions::walkSword.down);
    dormant(p, boss);
}

void dog(scMain& p, Chara& object) {
    object.visible = p.kel.dogStatus == HeroGear::dogLost;
    if (object.visible) object.play(motions::idle);
}

void girl(scMain& p, Chara& object) {
    constexpr std::array kByQuest{motions::searching, motions::searching, motions::gotDog,
                                  motions::giveFlower};
    object.play(kByQuest[p.kel.dogStatus]);
}

/// The second chest waits where the caterpillar sits.
void caterpillar(scMain& p, Chara& object) {
    if (p.treasure2) p.treasure2->moveTo(object.cell());
}

struct Entrance {
    KindSet kinds;
    bool shown;
    void (*prepare)(scMain&, Chara&);
};

constexpr KindSet kIdlers =
    kinds::wisps + kinds::ropers + kinds::groundObjects + kinds::flyers +
    KindSet{keys::kanameishi, keys::anamon, keys::jiji,    keys::baba,    keys::ombaru,
            keys::grolsin,    keys::zapper, keys::lorquin, keys::merrowin};

constexpr Entrance kEntrances[] = {
    {kinds::slimes + KindSet{keys::kinoko, keys::sucubus, keys::hintPaper}, true, asItIs},
    {kIdlers, true, idle},
    {{keys::brask}, true, [](scMain&, Chara& o) { o.play(nameOf(o.direction)); }},
    {kinds::burrowers, true,
     [](scMain&, Chara& o) {
         const bool left = o.direction == Direction::Up || o.direction == Direction::Left;
         o.play(nameOf(left ? Direction::Left : Direction::Right));
     }},
    {kinds::knights, true, onGuard},
    {kinds::plainMagicians, false, [](scMain&, Chara& o) { o.appear = false; }},
    {{keys::velmor1}, true, firstBossForm},
    {{keys::velmor2, keys::velmor3}, false, [](scMain&, Chara& o) { o.alive = o.appear = false; }},
    {{keys::velmor4, keys::velmor6}, false, dormant},
    {{keys::velmor5}, false, walkingBossForm},
    {{keys::tavi, keys::specialflag}, false, asItIs},
    {{keys::dog}, true, dog},
    {{keys::girl}, true, girl},
    {{keys::imomusi}, true, caterpillar},
    {{keys::rock}, true, [](scMain&, Chara& o) { o.stopAt(motions::normal); }},
    {{keys::flowerMonster}, true, [](scMain&, Chara& o) { o.stopAt(motions::nae); }},
    {{keys::crystalLod}, true, [](scMain&, Chara& o) { o.stopAt(motions::none); }},
    {{keys::nerith}, true, [](scMain&, Chara& o) { o.stopAt(motions::ishi); }},
};

void enter(scMain& p, Chara& object) {
    for (const FightValues& values : kFightValues) {
        if (values.kind == object.kind) object.data = {values.hp, values.attack, values.defence};
    }
    if (const Entrance* entrance = rowFor(object.kind, kEntrances)) {
        object.visible = entrance->shown;
        entrance->prepare(p, object);
    }
}

}  // namespace

void scMain::playFloorMusic() {
    const bool ownMusic = std::ranges::count(kFloorMusic, m.floorNo, &FloorMusic::floor) > 0;
    if (!ownMusic) m.snd->playLooped(kDefaultMusic.sound, kDefaultMusic.volume);
    for (const auto& [floor, sound, volume] : kFloorMusic) {
        if (floor == m.floorNo) m.snd->playLooped(sound, volume);
    }
}

void scMain::start() {
    playFloorMusic();
    for (Chara* object : charas) enter(*this, *object);
    effect.chkFire();
    kel.start();
    cleared = false;
    waitTap = true;
    addDesc(m.floorNo);
}

}  // namespace velmor
