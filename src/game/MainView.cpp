/*
 * Owns the managers and the screens and switches between them. Being added to the stage builds the
 * managers and shows the opening; the icons and then the menu screens are made by separate calls,
 * which must come before the title can be shown. From the title a new game passes through the
 * start screen to the floor, and ends in one of three closing screens. Each of those endings
 * removes the running game first.
 */
#include "game/MainView.h"

#include "game/Settings.h"
#include "game/gameMain/gimmickManager.h"
#include "game/gameMain/hero/kelManager.h"
#include "game/gameMain/scene/scMain.h"
#include "game/main.h"
#include "game/menu/scEnding.h"
#include "game/menu/scGameover.h"
#include "game/menu/scOchi.h"
#include "game/menu/scOpening.h"
#include "game/menu/scReview.h"
#include "game/menu/scStart.h"
#include "game/menu/title/scTitle.h"
#include "game/menu/title/scTitle_main.h"
#include "game/uiUtility.h"
#include "game/utils/cgiManager.h"
#include "game/utils/clipUtility.h"
#include "game/utils/fontManager.h"
#include "game/utils/iconManager.h"
#include "game/utils/sndManager.h"
#include "runtime/text/TextField.h"
#include "runtime/ui/Theme.h"

namespace velmor {

MainView::MainView(rt::Runtime& appRuntime, const Settings& appSettings)
    : runtime(appRuntime), settings(appSettings), debugMode(appSettings.debugMode) {}

// Defaulted here, where the owned classes are complete types, as unique_ptr needs for destroying
// them.
MainView::~MainView() = default;

void MainView::addedToStage() {
    // fu doubles as the mark that init has run, so being added again does not rebuild everything.
    if (!fu) init();
}

void MainView::init() {
    // The order counts: uiUtility takes the theme, and initWaku below draws with fu.
    theme = std::make_unique<rt::ui::Theme>(runtime);
    fu = std::make_unique<uiUtility>(*this, *theme);
    su = std::make_unique<clipUtility>(*this);
    font = std::make_unique<fontManager>(*this, fontSize);
    snd = std::make_unique<sndManager>(*this);
    cgi = std::make_unique<cgiManager>(*this);
    kel = std::make_unique<kelManager>(*this);
    gimmick = std::make_unique<gimmickManager>(*this);
    if (dotSize != 3) initWaku();
    opening = std::make_unique<scOpening>(*this);
    show(*opening);
}

void MainView::initWaku() {
    constexpr rt::Rgb kGrey = 0xAAAAAA;
    for (const int side : {0, 1}) {
        // Side 0 gives the left and top lines, side 1 the right and bottom ones; a width of 320
        // puts them at x 0 and 319.
        waku.add(fu->createQuad(1, h, side * (w - 1), 0, kGrey));
        waku.add(fu->createQuad(w, 1, 0, side * (h - 1), kGrey));
    }
}

void MainView::initIco() {
    ico = std::make_unique<iconManager>(*this, dotSize);
}

void MainView::initMenu() {
    // Without the icons nothing is made and initPhase stays as it was.
    if (!ico) return;
    ttl = std::make_unique<scTitle>(*this);
    start = std::make_unique<scStart>(*this);
    gameover = std::make_unique<scGameover>(*this);
    ending = std::make_unique<scEnding>(*this);
    infoManager::prepareArt(*this);
    initPhase = 3;
}

void MainView::show(rt::DisplayObject& screen) {
    addChild(screen);
    // Added again after each screen, so that the border comes behind it in the order of children.
    if (dotSize != 3) addChild(waku);
}

void MainView::dispTitle() {
    runtime.discard(std::move(opening));
    // The title can follow either of these screens, so both are taken off.
    gameover->removeFromParent();
    ending->removeFromParent();
    ending->endDisp();
    if (ttl->scTitleMain) ttl->scTitleMain->initTextColor();
    show(*ttl);
    if (debugMode)
        ttl->scTitleMain->txtSize->setText(std::to_string(w) + " X " + std::to_string(h));
}

void MainView::startNewGame() {
    runtime.clock.purge();
    ttl->removeFromParent();
    selectedItem.clear();
    removeGame();
    game = std::make_unique<scMain>(*this);
    // A flag left over from an earlier game would make dispGame start this one.
    playAwaitsBuild_ = false;
    show(*start);
    start->startStage();
}

void MainView::dispGame() {
    start->removeFromParent();
    // The game may have been removed in the meantime; then only the start screen goes.
    if (!game) return;
    show(*game);
    // The flag is read and cleared in one step, so showing the game again does not start it twice.
    if (std::exchange(playAwaitsBuild_, false)) game->start();
}

void MainView::removeGame() {
    // The scene does its own clearing up while it still exists, before it is handed over to be
    // discarded.
    if (game) game->remove();
    runtime.discard(std::move(game));
}

void MainView::setGameover() {
    removeGame();
    gameover->disp();
    show(*gameover);
    // The advertisement is called for only when no review screen came up.
    if (!dispReview()) m->exeNend(ads::show);
}

void MainView::setEnding() {
    removeGame();
    ending->disp();
    show(*ending);
}

void MainView::setOchi() {
    removeGame();
    // Must precede the scream, which it would otherwise cut off.
    snd->removeAllSound();
    snd->play(sounds::scream, 15);
    ochi = std::make_unique<scOchi>(*this);
    show(*ochi);
}

bool MainView::dispReview() {
    // Shown at play counts 8, 18, 28 and so on, until isReviewed is set.
    if (m->isReviewed || m->playCnt % 10 != 8) return false;
    removeReview();
    review = std::make_unique<scReview>(*this);
    show(*review);
    return true;
}

void MainView::removeReview() {
    runtime.discard(std::move(review));
}

}  // namespace velmor
