/*
 * Finds out what is in front of the player and demands that the game moves on from it. inFront()
 * names the overlay or screen, atRest() builds on that, and expectProgress() waits or presses
 * until the name changes or the floor rests. expectSwing() counts on a floor that is already at
 * rest.
 */
#include "restless/player/progress.h"

#include "game/gameMain/scene/scMain.h"

namespace restless {
namespace {

struct WayOn {
    std::string_view from;
    rt::Point button;
};

/// Of two overlays, the earlier takes the touches. A screen that is not listed passes by itself.
constexpr WayOn kWaysOn[] = {
    {"achievements", {280, 20}}, {"ad", {160, 435}},      {"review", {160, 425}},
    {"page", {160, 425}},        {"info", {160, 435}},    {"tutorial", {160, 20}},
    {"hint", {277, 150}},        {"selector", {260, 80}}, {"title", {160, 315}},
    {"gameover", {160, 355}},    {"ending", {160, 365}},
};

// Some buttons are locked at first, and some lead on only when their sound has ended.
constexpr int kPresses = 4;
// With four presses, a button has 10 seconds in all before it is called a fault.
constexpr double kSecondsPerPress = 2.5;

}  // namespace

std::string inFront(const host::Session& game) {
    const std::vector<std::string> overlays = game.overlays();
    // Walks the table, not the open overlays, so the table's order decides: with both "hint" and
    // "info" open the result is "info".
    const auto first = std::ranges::find_first_of(kWaysOn, overlays, {}, &WayOn::from);
    return first == std::end(kWaysOn) ? game.screen() : std::string(first->from);
}

bool atRest(const host::Session& game) {
    const velmor::scMain* floor = game.root.game.get();
    return floor && floor->waitTap && !game.runtime.clock.tweening() && inFront(game) == "floor";
}

void expectProgress(const host::Session& game, Hand& hand) {
    hand.setActive(true);
    const std::string front = inFront(game);
    const auto wentOn = [&] { return atRest(game) || inFront(game) != front; };

    const auto way = std::ranges::find(kWaysOn, front, &WayOn::from);
    if (way == std::end(kWaysOn)) {
        if (hand.waitUntil(wentOn, Hand::kLongestWaitSeconds)) return;
        throw Fault("'" + front + "' waits for nothing and takes no input");
    }
    for (int press = 0; press < kPresses; ++press) {
        hand.tap(way->button);
        if (hand.waitUntil(wentOn, kSecondsPerPress)) return;
    }
    throw Fault("no button leads on from '" + front + "'");
}

void expectSwing(const host::Session& game, Hand& hand) {
    const velmor::scMain& floor = game.scene();
    // In these cases a tap on the hero need not lead to a swing, so nothing is demanded.
    const bool itemMayActAtOnce =
        floor.getChara(floor.kel.cell()) || game.root.selectedItem == velmor::keys::nerith;
    if (floor.kel.nowTornesk || itemMayActAtOnce) return;
    hand.tap(floor.kel.cell());
    // A swing closes the input at once; input still open right after the tap means that the tap
    // did nothing.
    if (floor.waitTap) throw Fault("input is open, but the hero does not swing");
}

}  // namespace restless
