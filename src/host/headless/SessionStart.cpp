// The short cut to a floor.

#include "game/gameMain/items/itemDescriptions.h"
#include "game/gameMain/pages/tutorialPanels.h"
#include "game/gameMain/scene/scMain.h"
#include "game/menu/scOchi.h"
#include "host/headless/Session.h"
#include "host/headless/require.h"

namespace host {
namespace {

using velmor::HeroGear;

bool isItem(velmor::Key key) {
    const auto items = velmor::itemDescriptions();
    return std::ranges::find(items, key, &velmor::ItemDescription::key) != items.end();
}

}  // namespace

void Session::start(unsigned floor, const std::vector<std::string>& items) {
    // The floor and all the items are checked before anything is torn down, so a refused call
    // leaves the running game alone.
    require(floor >= 1 && floor <= velmor::floors::last,
            "there is no floor " + std::to_string(floor));
    for (const std::string& item : items) require(isItem(item), "there is no item " + item);

    returnToTitle();
    root.resetRun();
    root.floorNo = floor;
    for (const std::string& item : items) giveItem(item);
    // Marks every panel as already shown, so that none opens over the new game.
    for (const auto& panel : velmor::tutorialPanels()) root.showDesc.insert(panel.mark);
    root.startNewGame();
    runtime.endEvent();
    // The floor counts as begun once `cleared` is false; waitUntil's default limit applies.
    if (!waitUntil([this] { return !root.game->cleared; })) {
        throw std::logic_error("play did not begin");
    }
}

// Works from any state: it wakes the app, drops a finger still down, and removes dialogs, sounds
// and scenes before the title is shown. The icons and the menu are built only where they are
// missing.
void Session::returnToTitle() {
    setActive(true);
    runtime.screen.cancelTouch();
    runtime.discardChildren(runtime.screen.dialogs);
    app.exeNend(velmor::ads::hide);
    root.snd->removeAllSound();
    root.removeReview();
    root.removeGame();
    runtime.discard(std::move(root.ochi));
    if (!root.ico) root.initIco();
    if (!root.ttl) root.initMenu();
    root.dispTitle();
}

void Session::giveItem(const std::string& item) {
    velmor::kelManager& kel = *root.kel;
    // The larger status wins, so giving the dog never sets back a higher one.
    if (item == velmor::keys::dog) kel.dogStatus = std::max(kel.dogStatus, HeroGear::dogCarried);
    if (item == velmor::keys::flower) kel.dogStatus = HeroGear::flowerReceived;
    // The dog's status is set above even for a carried item. Past this line a key named twice is
    // listed once, and its lasting effect is applied once.
    if (root.carries(item)) return;
    root.ownTreasure.push_back(item);
    velmor::itemManager::applyLastingEffect(kel, item);
}

}  // namespace host
