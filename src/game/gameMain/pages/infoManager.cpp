/*
 * Shows the floor's menu and its text pages as flat images, and tells the entries apart only by
 * the height at which a touch ends. While a page is open, `setTouch` heeds just that page's close
 * band; otherwise the touch goes to the menu. `nowShow` is worked out again after each release
 * from what is still on display.
 */
#include "game/gameMain/pages/infoManager.h"

#include "game/gameMain/scene/scMain.h"
#include "game/main.h"
#include "game/utils/clipUtility.h"
#include "runtime/art/ArtClip.h"

namespace velmor {
namespace {

// The tops of the touch bands.
constexpr int kGiveUp = 90;
constexpr int kHintPage = 170;
constexpr int kAnswerPage = 250;
constexpr int kAchievements = 330;
constexpr int kCloseMenu = 410;
constexpr int kClosePage = 400;

// Both ends count, so the band at 170 takes 170 to 220. The menu's tops are 80 apart, which leaves
// gaps and lets a touch match one entry at most.
bool inBand(int y, int top) {
    return y >= top && y <= top + 50;
}

rt::ArtClip menuArt(MainView& m) {
    rt::ArtClip menu = m.su->newClip("mcInfo");
    menu.setText("txtFloor", "FLOOR" + std::to_string(m.floorNo));
    menu.setVisible("btGoogle", m.m->isAndroid());
    return menu;
}

}  // namespace

void infoManager::prepareArt(MainView& root) {
    menuArt(root).toBitmap();
}

void infoManager::init() {
    bgSelect = m.su->getImageFromClip(menuArt(m));
}

void infoManager::remove() {
    m.runtime.discard(std::move(bgSelect));
    removeDesc();
    nowShow = false;
}

void infoManager::setTouch(rt::Touch touch) {
    if (touch.phase != rt::TouchPhase::Ended) return;
    const int y = static_cast<int>(touch.at.y);
    if (!desc) {
        chooseFromMenu(y);
    } else if (inBand(y, kClosePage)) {
        removeDesc();
    }
    nowShow = desc || bgSelect->parent();
}

// Choosing a page takes the menu away first, so closing the page leaves nothing shown. The
// achievements entry leaves the menu up.
void infoManager::chooseFromMenu(int y) {
    const auto closesMenu = [&](int band) {
        if (inBand(y, band)) bgSelect->removeFromParent();
        return inBand(y, band);
    };
    if (closesMenu(kGiveUp)) p.setDeath();
    if (closesMenu(kHintPage)) showPage(PageKind::hint);
    if (closesMenu(kAnswerPage)) showPage(PageKind::answer);
    if (inBand(y, kAchievements)) m.m->exeGooglePlay(services::title);
    closesMenu(kCloseMenu);
}

void infoManager::showPage(PageKind kind) {
    rt::ArtClip page = m.su->newClip("mcAnswer");
    page.setText("txt", pageHeading(m.floorNo, kind) + pageText(m.floorNo, kind));
    desc = m.su->getImageFromClip(page);
    m.addChild(*desc);
}

void infoManager::removeDesc() {
    m.runtime.discard(std::move(desc));
}

}  // namespace velmor
