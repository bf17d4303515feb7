// The zapper, which bombs what stands on the ground, and the blaster, which shoots what flies;
// and the two floors whose chests they bring out.

#include "game/gameMain/effects/effectManager.h"
#include "game/gameMain/scene/scMain.h"

namespace velmor {
namespace {

// The last two kinds have their own outcomes: a hidden `tavi` first grows, and `door2` opens
// instead of vanishing.
constexpr KindSet kZapperPrey = kinds::groundObjects + KindSet{keys::tavi, keys::door2};
constexpr KindSet kBlasterPrey = kinds::flyers + KindSet{keys::grolsin};

constexpr std::size_t kFlyersInAnswer = 3;
// Large enough to push the count past the answer's length from any point, so one wrong flyer
// spoils the attempt.
constexpr std::size_t kSpoilt = 99;

}  // namespace

void effectManager::initFlagBlasterKind() {
    const bool ofFlyers = m.floorNo == floors::blasterRiddle;
    const KindSet& candidates = ofFlyers ? kinds::flyers : kinds::groundObjects;
    std::vector<Key> list(candidates.begin(), candidates.end());
    const auto draw = [&]() -> Key& { return list[m.runtime.random.below(list.size())]; };
    if (ofFlyers) {
        // Swapping only reorders the list, so the three taken from its front are three different
        // entries. The list must hold at least three.
        for (Key& flyer : list) std::swap(flyer, draw());
        flagBlasterKind.assign(list.begin(), list.begin() + kFlyersInAnswer);
    } else {
        flagBlasterKind = {draw()};
    }
}

// Asked once to choose the sight's picture and again when the bomb lands, as the target may have
// changed in between.
bool effectManager::chkHitZapper() const {
    return targetChara && targetChara->alive && kZapperPrey.contains(targetChara->kind);
}

void effectManager::shotZapper(Cell cell, Chara* chara) {
    targetChara = chara;
    // Both motions send `lockon`, so the bomb falls even when there is nothing to hit.
    showAt(*target, cell, chkHitZapper() ? motions::lockon : motions::notlockon, notices::lockon);
}

void effectManager::dropBomb() {
    showAt(*zapper, target->cell().moved(Direction::Down, 5), motions::idle);
    m.snd->play(sounds::zapperShot, 10);
    m.runtime.clock.tween(*zapper, 0.7, {zapper->x, target->y + dots(7)},
                          p.rule([this] { bombZapper(); }));
}

void effectManager::bombZapper() {
    hide(*zapper);
    hide(*target);
    if (!chkHitZapper()) return p.endAction();
    m.snd->play(sounds::explosion, 15);
    // The first bomb only brings the hidden tower up and leaves it alive, so it takes another to
    // destroy it. This path shows no explosion flash, and the tower's own motion sends the next
    // notice.
    if (targetChara->kind == keys::tavi && !targetChara->visible) return growTower();

    showAt(*bombed, target->cell(), motions::idle, notices::bombed);
    // The chest takes the place of the crater, so a bombed cell gets one or the other.
    if (!settleZapperHit()) return p.wall.addCrater(target->cell());
    p.treasure->moveTo(target->cell());
    p.treasure->visible = true;
}

void effectManager::growTower() {
    targetChara->visible = true;
    targetChara->play(motions::grow, notices::tavigrow);
}

/// True when the hit has earned the floor's chest.
bool effectManager::settleZapperHit() {
    Chara& victim = *targetChara;
    victim.alive = false;
    if (victim.kind == keys::door2) {
        victim.stopAt(motions::open);
        // An opened door stays in view and skips the achievement check.
        return false;
    }
    victim.visible = false;
    p.chkAchievement(victim);
    if (victim.kind == keys::tavi) return m.floorNo == floors::hiddenTower && p.tr.chkAppear();
    if (m.floorNo != floors::zapperRiddle) return false;
    // The first ground object destroyed sets the count to 1, right or wrong. If it was the wrong
    // one, bombing the right one afterwards finds 1 and earns nothing.
    return std::exchange(flagBlasterCnt, 1) == 0 && victim.kind == flagBlasterKind[0];
}

bool effectManager::chkHitBlaster() const {
    return targetChara && targetChara->alive && kBlasterPrey.contains(targetChara->kind);
}

void effectManager::shotBlaster(Cell cell, Chara* chara) {
    targetChara = chara;
    showAt(*blaster, cell.moved(Direction::Down, 8), motions::idle);
    m.snd->play(sounds::blasterShot, 10);
    m.runtime.clock.tween(*blaster, 0.5, blaster->position() + dots(Direction::Up, 95),
                          p.rule([this] { hitBlaster(); }));
}

void effectManager::hitBlaster() {
    hide(*blaster);
    // The hit depends on the object chosen at the shot, not on what the blaster meets on its way.
    if (!chkHitBlaster()) return p.endAction();
    showAt(*hit, targetChara->cell(), motions::idle, notices::hit);
    m.snd->play(sounds::blasterHit, 10);
    takeOut(*targetChara);
    if (m.floorNo == floors::blasterRiddle) countFlyer();
}

void effectManager::countFlyer() {
    // Comes before the count is tested, so flyers shot after a spoilt answer still go through the
    // achievement check.
    p.chkAchievement(*targetChara);
    // Also keeps the index below within the three kinds of the answer.
    if (flagBlasterCnt >= kFlyersInAnswer) return;
    // One right flyer and then a wrong one give 1 + 99 = 100, and later flyers stop at the test
    // above. Three right ones in order give 3 and the chest.
    flagBlasterCnt += targetChara->kind == flagBlasterKind[flagBlasterCnt] ? 1 : kSpoilt;
    if (flagBlasterCnt != kFlyersInAnswer) return;
    flagBlasterCnt = 0;
    p.treasure->visible = true;
}

}  // namespace velmor
