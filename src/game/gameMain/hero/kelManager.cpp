// The hero's making, his resets and the reports of his sword motions.

#include "game/gameMain/hero/kelManager.h"

#include "game/gameMain/hero/heroMotions.h"
#include "game/gameMain/scene/scMain.h"

namespace velmor {
namespace {

constexpr HeroGear kDebugGear{.gotHelm = true,
                              .gotBoots = true,
                              .gotArmor = true,
                              .gotGuntlet = true,
                              .shieldGrade = 3,
                              .swordGrade = 3,
                              .gotPow = 6,
                              .speed = HeroGear::kJetBootsSpeed};

struct Rate {
    Key motion;
    unsigned fps;
};

/// The walking hand keeps time with the feet, not with the sword.
constexpr Rate kHandWalkRates[] = {{"walkFront0", 9}, {"walkFront1", 9},  {"walkUp0", 9},
                                   {"walkUp1", 9},    {"walkRight0", 12}, {"walkRight1", 12}};

}  // namespace

// Follows the selected item at once, whereas the layers change only when changeOutfit runs.
bool kelManager::inPuffsuit() const {
    return m.selectedItem == keys::puffsuit;
}

// Assigns only the HeroGear part, so the floor state stays as it is, apart from the ornament.
void kelManager::setAllInit() {
    static_cast<HeroGear&>(*this) = m.debugMode ? kDebugGear : HeroGear{};
    originalItem.clear();
}

void kelManager::initChara() {
    // The layers belong to the old body, so their pointers must not be used from here until
    // addLayer has supplied new ones.
    m.runtime.discard(std::move(body));
    body = m.ico->getChara(keys::kel, {}, this);
    boots = &addLayer(keys::boots, 0, 10);
    body->addChildAt(*boots, 0);
    armor = &addLayer(keys::armor, 5, 6);
    helm = &addLayer(keys::helm, 0, 0);
    item = &addLayer(keys::originalItem, 0, 0);
    hand = &addLayer(keys::hand, 0, 0);
    swordFront = &addLayer(keys::swordFront, 0, 0);
    swordLeft = &addLayer(keys::swordLeft, -3, 0);
    swordRight = &addLayer(keys::swordRight, 5, 0);
    swordUp = &addLayer(keys::swordUp, 4, -4);
    shieldFront = &addLayer(keys::shieldFront, 0, 4);
}

Chara& kelManager::addLayer(Key entry, int x, int y) {
    Chara& layer = body->add(m.ico->getChara(entry, {}, this));
    layer.setPosition(dots(x, y));
    return layer;
}

void kelManager::_setFloorStart(scMain& scene) {
    p = &scene;
    static_cast<HeroFloorState&>(*this) = {};
    outfitPending_ = false;
    // Clearing originalItem does not hide its layer, and in the suit setStartPose returns before
    // it dresses any, so the ornament is taken off here.
    wearOrnament("");
    setStartPose();
}

void kelManager::leaveFloor() {
    // endMotion uses p unchecked, so the notices end before it is cleared.
    notices.end();
    p = nullptr;
}

// Has to run again whenever gotGuntlet changes: the sword motions run at 18 with it and 12
// without, the shield at 9 or 6. The walking hand and the suit come last, because their rates
// override the one for all motions.
void kelManager::updateKelFps() {
    using namespace heroMotions;
    const unsigned rate = gotGuntlet ? 18 : 12;
    for (Chara* layer : {body.get(), hand, swordFront, swordLeft, swordRight, swordUp}) {
        layer->setFps(Chara::kAllMotions, rate);
    }
    shieldFront->setFps(Chara::kAllMotions, rate / 2);
    for (const auto& [motion, fps] : kHandWalkRates) hand->setFps(motion, fps);
    for (const SuitMotion& motion : {suitWalk, suitShot, suitPump}) {
        body->setFps(motion.right, motion.fps);
        body->setFps(motion.left, motion.fps);
    }
}

void kelManager::endMotion(Key notice) {
    // Both flags are settled before changeOutfit, which puts off its work while nowSwinging is set
    // and picks the pose by nowSword. A swing also ends with the sword sheathed, as only openSword
    // leaves it drawn.
    nowSwinging = false;
    nowSword = notice == notices::openSword;
    if (!nowSword) m.snd->play(sounds::swordEnd, 15);
    // The sword motions have no pictures in the suit, so it has to be shown again.
    if (outfitPending_ || inPuffsuit()) changeOutfit();

    if (notice == notices::swing) return p->startEnemyTurn();
    p->walkOnOrWait();
}

}  // namespace velmor
