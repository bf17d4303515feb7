// Choosing an item as a player does.

#include "game/gameMain/items/ItemSelector.h"
#include "game/gameMain/scene/scMain.h"
#include "host/headless/Session.h"
#include "host/headless/require.h"

namespace host {
namespace {

constexpr rt::Point kItemButton{160, 430};

// A swipe across the selector's pages, above the icons.
constexpr double kSwipeY = 110;
// Half the swipe: it runs from 100 on one side of the middle to 100 on the other.
constexpr double kSwipeReach = 100;

}  // namespace

void Session::select(velmor::Key item) {
    // Every check comes before the first tap, so a refused item has moved nothing.
    requireSelectable(item);
    // An enemy's spell may end the attempt meanwhile, but the scene outlasts these few frames.
    const velmor::ItemSelector& selector = *scene().item.itemSelector;
    if (!selector.visible) tap(kItemButton.x, kItemButton.y);
    turnToPageOf(item);
    // An item that is already the current one takes one tap, any other takes two.
    for (int taps = selector.currentTreasure == item ? 1 : 2; taps > 0; --taps) {
        // Looked up again for each tap, because frames pass in between and the selector may have
        // closed or moved its icons.
        const auto icon = selector.iconCenter(item);
        require(selector.visible && icon, "the selection was interrupted");
        tap(icon->x, icon->y);
    }
}

void Session::requireSelectable(velmor::Key item) const {
    const velmor::scMain& floor = scene();
    const velmor::ItemSelector& selector = *floor.item.itemSelector;
    const std::string name(item);
    require(root.carries(item), name + " is not carried");
    require(runtime.active(), "the app is not active");
    // An open selector is itself an overlay, so exactly one is right then, and none otherwise.
    require(overlays().size() == (selector.visible ? 1 : 0), "an overlay is in the way");
    // With the selector open, the floor itself need not be waiting for a tap.
    require(!floor.cleared && (floor.waitTap || selector.visible), "the floor takes no tap now");
    // turnToPageOf reads this page without a check and relies on the test here.
    require(selector.pageOf(item).has_value(), name + " is not listed yet");
    require(!floor.item.isUsedUp(item), name + " is used up");
}

void Session::turnToPageOf(velmor::Key item) {
    const velmor::ItemSelector& selector = *scene().item.itemSelector;
    // Hides the member of the same name: this one waits at most half a second for the pages to
    // stop, and goes on either way.
    const auto settle = [&] { waitUntil([&] { return selector.atRest(); }, 0.5); };
    settle();
    // Positive means later pages, reached by dragging leftwards. From page 0 to page 2 on a stage
    // 320 wide, that is two swipes from 260 to 60.
    const int pages = *selector.pageOf(item) - selector.pageIndex();
    const double reach = pages > 0 ? kSwipeReach : -kSwipeReach;
    // Stops early if the selector closes, and select then reports the interruption.
    for (int left = std::abs(pages); left > 0 && selector.visible; --left) {
        down(root.w / 2 + reach, kSwipeY);
        move(root.w / 2 - reach, kSwipeY);
        up(root.w / 2 - reach, kSwipeY);
        // The next swipe must not begin while the pages still move.
        settle();
    }
}

}  // namespace host
