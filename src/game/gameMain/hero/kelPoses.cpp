// Which motion each of the hero's layers shows.

#include "game/MainView.h"
#include "game/datas/motions.h"
#include "game/gameMain/hero/heroMotions.h"
#include "game/gameMain/hero/kelManager.h"
#include "game/gameMain/notices.h"
#include "game/utils/sndManager.h"

namespace velmor {
namespace {

namespace words = heroMotions;

/// How far into the sheathing the start pose is. The shield runs at half the rate.
constexpr unsigned kStartFrame = 2;
constexpr unsigned kShieldStartFrame = kStartFrame / 2;

constexpr Blink kDeathBlink{.seconds = 1.8,
                            .maxAlpha = 0.6,
                            .minAlpha = 0.3,
                            .delay = 0.8,
                            .endDisappear = true,
                            .interval = 20};

std::string joined(Key a, Key b, Key c = "") {
    return std::string(a).append(b).append(c);
}

}  // namespace

std::string kelManager::bodyMotion(Key action) const {
    return joined(action, words::facing[nowDirection]);
}

// Facing down with the gauntlet, walk becomes walkFront1, one of the names to which updateKelFps
// gives a rate of its own.
std::string kelManager::handMotion(Key action) const {
    // Facing left the hand is behind the body.
    return nowDirection == Direction::Left ? ""
                                           : joined(bodyMotion(action), gotGuntlet ? "1" : "0");
}

// The name needs no facing, as each facing has its own sword layer: grade 3 swings with swing3.
std::string kelManager::swordMotion(Key action) const {
    return joined(action, std::to_string(swordGrade));
}

std::string kelManager::shieldMotion(Key action) const {
    return joined(bodyMotion(action), std::to_string(shieldGrade));
}

Chara& kelManager::swordFor(Direction way) const {
    return *ByDirection<Chara*>{swordUp, swordRight, swordFront, swordLeft}[way];
}

void kelManager::setMotion(HeroMotion motion, bool useRoute) {
    if (nowTornesk) return;
    const bool setsOut = motion == HeroMotion::walk || motion == HeroMotion::openSword;
    // The turn comes before any motion name is built, since those names contain the facing. The
    // step itself stays in the route.
    if (setsOut && useRoute && !route.empty()) nowDirection = route.front().direction;

    switch (motion) {
        case HeroMotion::swingSword:
            return runSwordMotion(words::swing, notices::swing);
        case HeroMotion::openSword:
            // Changes as the motion begins, so a spell launched during the draw already meets the
            // shield at his side; endMotion sets it once more.
            nowSword = true;
            return runSwordMotion(words::open, notices::openSword);
        case HeroMotion::closeSword:
            nowSword = false;
            return runSwordMotion(words::close, notices::closeSword);
        case HeroMotion::walk:
            if (!inPuffsuit()) return holdPose(true);
            // The suit has pictures for right and left only, so a step up or down changes the
            // facing itself, not just the picture.
            nowDirection = profileOf(nowDirection);
            return showSuitPose(SuitPose::walking);
        case HeroMotion::walkStop:
            return inPuffsuit() ? body->stop() : holdPose(false);
    }
}

// During the whirlwind the facing still changes, though setMotion then leaves the picture alone.
void kelManager::turnTo(Direction way) {
    nowDirection = way;
    setMotion(HeroMotion::walkStop, false);
}

// Only the body's motion carries the notice, so one sword motion moves the scene on once, not once
// for each layer. nowSwinging stays set until endMotion answers.
void kelManager::runSwordMotion(Key action, Key notice) {
    nowWalking = false;
    nowSwinging = true;
    m.snd->removeSound(sounds::walk);
    body->play(bodyMotion(action), notice);
    shieldFront->play(shieldMotion(action));
    swordFor(nowDirection).play(swordMotion(action));
    hand->playFrom(handMotion(action));
    // In the suit this would bring a sword layer back into view through showOnlySword.
    if (!inPuffsuit()) dressLayers(false);
}

void kelManager::holdPose(bool walking) {
    // A drawn sword is held at the start of its sheathing, a sheathed one at the start of its
    // draw.
    const Key action = nowSword ? words::close : words::open;
    body->stopAt(bodyMotion(action));
    shieldFront->stopAt(shieldMotion(action));
    swordFor(nowDirection).stopAt(swordMotion(action));
    hand->stopAt(handMotion(nowSword ? words::close : words::walk));
    if (walking && !nowSword) hand->playFrom(handMotion(words::walk));
    dressLayers(walking);
}

// Redraws what depends on facing and gear, so it has to follow a change of nowDirection. The
// callers leave it out in the suit.
void kelManager::dressLayers(bool walking) {
    setHelm();
    wearOrnament(originalItem);
    // The armour has no picture facing right, where the arm covers it.
    armor->stopAt(nowDirection == Direction::Right
                      ? ""
                      : joined(words::gearFacing[nowDirection], gotArmor ? "1" : "0"));
    showOnlySword(nowDirection);
    const std::string feet =
        joined(words::walk, nameOf(nowDirection), gotBoots ? words::jetBoots : "");
    walking ? boots->playFrom(feet) : boots->stopAt(feet);
}

void kelManager::showOnlySword(Direction way) {
    for (Chara* sword : {swordFront, swordLeft, swordRight, swordUp}) {
        sword->visible = sword == &swordFor(way);
        // A motion begun in an earlier facing would otherwise run on unseen.
        if (!sword->visible) sword->stop();
    }
}

void kelManager::setHelm() {
    // The mask takes the helmet's place even when one is owned; facing up it shows rukaBack.
    if (setRukamon) return helm->stopAt(joined(words::mask, words::ornamentFacing[nowDirection]));
    helm->stopAt(gotHelm ? words::gearFacing[nowDirection] : motions::none);
}

void kelManager::wearOrnament(Key ornament) {
    // dressLayers passes originalItem itself, so the new string is built before the old one is
    // replaced.
    originalItem = std::string(ornament);
    item->visible = !originalItem.empty();
    if (item->visible) item->stopAt(joined(originalItem, words::ornamentFacing[nowDirection]));
}

// While a sword motion runs the change is only noted, and endMotion calls again after clearing
// nowSwinging. Taking the suit off first makes all four swords visible; holdPose then hides the
// three that do not match his facing.
void kelManager::changeOutfit() {
    outfitPending_ = nowSwinging;
    if (outfitPending_) return;
    const bool suit = inPuffsuit();
    for (Chara* layer :
         {boots, armor, helm, hand, shieldFront, swordFront, swordLeft, swordRight, swordUp}) {
        layer->visible = !suit;
    }
    if (!suit) return holdPose(nowWalking);
    body->stopAt(words::suitWalk.right);
    body->stop();
}

void kelManager::showSuitPose(SuitPose pose) {
    if (!inPuffsuit()) return;
    const auto side = [this](const words::SuitMotion& motion) {
        return profileOf(nowDirection) == Direction::Right ? motion.right : motion.left;
    };
    switch (pose) {
        case SuitPose::standing:
            body->stopAt(side(words::suitWalk));
            return body->stop();  // Or the held loop would count as playing.
        case SuitPose::walking:
            return body->play(side(words::suitWalk));
        case SuitPose::shooting:
            return body->stopAt(side(words::suitShot));
        case SuitPose::pumping:
            return body->play(side(words::suitPump));
    }
}

// Holds the frames from which start goes on. Both use swordFront directly, which is right only
// while he faces down, and start builds its names from nowDirection again, so he must not turn in
// between.
void kelManager::setStartPose() {
    if (inPuffsuit()) return;
    nowDirection = Direction::Down;
    body->stopAt(bodyMotion(words::close), kStartFrame);
    hand->stopAt(handMotion(words::close), kStartFrame);
    swordFront->stopAt(swordMotion(words::close), kStartFrame);
    shieldFront->stopAt(shieldMotion(words::close), kShieldStartFrame);
    dressLayers(false);
}

void kelManager::start() {
    body->play(bodyMotion(words::close), "", kStartFrame);
    hand->play(handMotion(words::close), "", kStartFrame);
    swordFront->play(swordMotion(words::close), "", kStartFrame);
    shieldFront->play(shieldMotion(words::close), "", kShieldStartFrame);
}

// The pose lasts because setMotion ignores requests while nowTornesk is set; that flag is not set
// here.
void kelManager::showWhirlwind() {
    body->stopAt(joined(words::close, words::facing.down));
    swordFront->playFrom(words::tornesk);
    hand->playFrom(words::tornesk);
    boots->playFrom(words::whirlwindBoots);
}

void kelManager::dead() {
    for (Chara* layer : {body.get(), boots, hand}) layer->stop();
    body->blink(kDeathBlink);
}

void kelManager::setClearFloor() {
    for (Chara* layer : {body.get(), shieldFront, boots}) layer->stop();
    // The whirlwind's hand motion is left running.
    if (!nowTornesk) hand->stop();
}

void kelManager::setClearAll() {
    // With the route empty, a later draw or step cannot turn him the way of an old one.
    route.clear();
    nowDirection = Direction::Down;
    body->removeTweens();
    if (inPuffsuit()) return;
    body->stopAt(bodyMotion(words::open), 2);
    hand->stopAt(handMotion(words::open));
    swordFront->stopAt(swordMotion(words::open));
    shieldFront->stopAt(shieldMotion(words::open));
    dressLayers(false);
}

}  // namespace velmor
