// The fireball: four cells straight on, through any wall, and good against two creatures only.

#include "game/gameMain/effects/effectManager.h"
#include "game/gameMain/scene/scMain.h"

namespace velmor {
namespace {

constexpr double kFlightSeconds = 1;
// Indexed by the distance in cells less one: prey three cells away is hit after 0.7 seconds. The
// number of entries is also the range, and the last equals the full flight.
constexpr double kHitSecondsByDistance[] = {0.2, 0.4, 0.7, 1.0};
constexpr KindSet kPrey{keys::imomusi, keys::jiji};
// Only `kPrey` decides whether the ball hits. Once it does, the dummies go too, wherever they
// stand.
constexpr KindSet kBurnt = kPrey + KindSet{keys::dummy, keys::dummy2};

}  // namespace

bool effectManager::chkFireball(Cell cell) {
    kelManager& kel = p.kel;
    // Marks the fireball as used in the same step as the test, so a second throw is refused before
    // anything changes.
    if (std::exchange(kel.useFireball, true)) return false;
    p.item.setItemAlpha(keys::fireball);
    if (const auto towards = kel.cell().directionTo(cell)) kel.turnTo(*towards);

    const Direction way = kel.nowDirection;
    m.snd->play(sounds::fireball, 20);
    showAt(*fireball, kel.cell(), nameOf(way));
    fireball->setPosition(fireball->position() + dots(way, 7));
    m.runtime.clock.tween(*fireball, kFlightSeconds, fireball->position() + dots(way, 88));
    // The outcome is settled at the throw, from where the creature stands now. Just one of the two
    // timers is set, and both paths reach `endFireball`, so the action ends once.
    if (const auto seconds = fireballHitTime(way)) {
        p.after(*seconds, [this] { hitFireball(); });
    } else {
        p.after(kFlightSeconds, [this] { endFireball(); });
    }
    return true;
}

std::optional<double> effectManager::fireballHitTime(Direction way) const {
    const Chara* prey = p.getCharaByKind(kPrey, true);
    if (!prey) return std::nullopt;
    const bool twoCellsTall = prey->kind == keys::jiji;
    Cell cell = p.kel.cell();
    for (const double seconds : kHitSecondsByDistance) {
        cell = cell.neighbour(way);
        if (prey->cell() == cell) return seconds;
        // The tall creature's own cell is its lower one. A ball crossing the cell above it
        // therefore hits as well.
        if (twoCellsTall && prey->cell() == cell.neighbour(Direction::Down)) return seconds;
    }
    return std::nullopt;
}

void effectManager::hitFireball() {
    // The loop relies on `takeOut` to keep a victim from being found again.
    while (Chara* victim = p.getCharaByKind(kBurnt, true)) {
        takeOut(*victim);
        p.chkAchievement(*victim);
    }
    if (m.floorNo == floors::oldMan && !m.getSpecialFlag) {
        p.getCharaByKind({keys::specialflag}, false)->visible = true;
    }
    if (m.floorNo == floors::caterpillar) p.treasure2->visible = true;
    m.snd->play(sounds::fireballHit, 15);
    endFireball();
}

void effectManager::endFireball() {
    hide(*fireball);
    p.endAction();
}

}  // namespace velmor
