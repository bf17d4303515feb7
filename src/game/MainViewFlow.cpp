// What the root does when an armed sound has ended.

#include "game/MainView.h"
#include "game/Settings.h"
#include "game/gameMain/gimmickManager.h"
#include "game/gameMain/hero/kelManager.h"
#include "game/gameMain/scene/scMain.h"
#include "game/main.h"
#include "game/menu/scOchi.h"

namespace velmor {
namespace {

// Both counts include the life in play, so a new game allows two retries after a death and a
// continued one allows a single retry.
constexpr unsigned kLivesOfNewGame = 3;
constexpr unsigned kLivesAfterContinue = 2;

// In debug mode this list replaces whatever was carried whenever the run is reset, and the reward
// for a review is skipped because keys::rukamon is already in it.
constexpr Key debugStartTreasure[] = {
    keys::rukamon,   keys::potionofunlock, keys::fireball,   keys::zeni,        keys::makimono,
    keys::kanmuri,   keys::matokku,        keys::goldmatock, keys::flower,      keys::hintPaper,
    keys::rubemace,  keys::jetboots,       keys::target,     keys::merrowin,    keys::potionofpower,
    keys::sao,       keys::puffsuit,       keys::redshild,   keys::dragonsword, keys::blueguntlet,
    keys::greencl,   keys::redcl,          keys::blueshield, keys::hyperhelmet, keys::bluecl,
    keys::exculiver, keys::hyperarmor,     keys::sucubus,
};

}  // namespace

// Looks the armed event up and runs its handler. A name that is not in the table, such as the
// empty one at the start, does nothing. The event is not cleared here, so calling this twice
// without arming another runs the same handler again.
void MainView::endSound() {
    struct Action {
        Key event;
        void (*run)(MainView&);
    };
    // The lambdas capture nothing, so they convert to plain function pointers and the table can be
    // constexpr. Written inside a member function, they may also call the private handlers.
    static constexpr Action kActions[] = {
        {flow::newGame, [](MainView& root) { root.newGame(); }},
        {flow::continueGame, [](MainView& root) { root.continueGame(); }},
        {flow::startFloor, [](MainView& root) { root.beginPlay(); }},
        {flow::clearFloor, [](MainView& root) { root.nextFloor(); }},
        {flow::dead, [](MainView& root) { root.loseLife(); }},
        {flow::tornesk, [](MainView& root) { root.game->item.execTornesk(); }},
        {flow::orokamono, [](MainView& root) { root.landBelow(); }},
        {flow::punked, [](MainView& root) { root.game->effect.endPunked(); }},
        {flow::clearAll, [](MainView& root) { root.setEnding(); }},
        {flow::execReview, [](MainView& root) { root.acceptReview(); }},
        {flow::endEnding, [](MainView& root) { root.dispTitle(); }},
    };
    const auto action = std::ranges::find(kActions, soundEvent, &Action::event);
    if (action != std::end(kActions)) action->run(*this);
}

// Outside debug mode this reads the document object, so m must be set before the first call. The
// hero and the completion record must exist in either mode.
void MainView::resetRun() {
    floorNo = startFloor;
    kokesi = kLivesOfNewGame;
    isDead = getSpecialFlag = fallStart = false;
    selectedItem.clear();
    ownTreasure.clear();
    if (debugMode) {
        ownTreasure.assign(std::begin(debugStartTreasure), std::end(debugStartTreasure));
    } else if (m->isReviewed) {
        ownTreasure.emplace_back(keys::rukamon);
        m->exeGooglePlay(services::unlock, keys::rukamon);
    }
    kel->setAllInit();
    gimmick->init();
}

void MainView::newGame() {
    resetRun();
    startNewGame();
}

// Neither the floor number nor the carried items are touched, so the player resumes on the floor
// where the game ended.
void MainView::continueGame() {
    isDead = true;
    kokesi = kLivesAfterContinue;
    startNewGame();
}

// A floor without a parent is not on display yet, so it is not started and the wait is noted
// instead. The flag is written on each call, so a normal start also clears an old wait.
void MainView::beginPlay() {
    playAwaitsBuild_ = !game->parent();
    if (!playAwaitsBuild_) game->start();
}

void MainView::nextFloor() {
    ++floorNo;
    fallStart = false;
    startNewGame();
}

// The count drops before it is tested: from 3 lives, the first death leaves 2 and retries the
// floor, the second leaves 1 and also reloads the ad, and the third reaches 0 and ends the game.
void MainView::loseLife() {
    if (--kokesi == 0) return setGameover();
    // The next death shows the ad, so this is the time to fetch a fresh one.
    if (kokesi == 1) m->exeNend(ads::reload);
    startNewGame();
}

// The fall screen is handed over for disposal, then the run goes one floor down, for example from
// 5 to 4. The fall flag must be set before the attempt begins, just as nextFloor clears it first.
void MainView::landBelow() {
    runtime.discard(std::move(ochi));
    fallStart = true;
    --floorNo;
    startNewGame();
}

// The stored flag makes later resets grant the item; the run in progress gets it here, unless it
// is already carried, since the list holds each item once.
void MainView::acceptReview() {
    removeReview();
    runtime.openUrl(settings.storePage);
    m->isReviewed = true;
    m->setSoValue(store::review, true);
    if (!carries(keys::rukamon)) ownTreasure.emplace_back(keys::rukamon);
}

}  // namespace velmor
