/*
 * Builds its texts and life icons at the first showing and reuses them later. startStage then
 * refreshes them and starts two things side by side: the timer that brings up the floor, and the
 * jingle armed with startFloor.
 */
#include "game/menu/scStart.h"

#include "game/menu/screenParts.h"
#include "game/utils/fontManager.h"
#include "game/utils/iconManager.h"
#include "game/utils/sndManager.h"

namespace velmor {
namespace {

constexpr int kDot = MainView::dotSize;
constexpr int kLifeIcons = 5;
constexpr int kShownMilliseconds = 3000;

}  // namespace

scStart::scStart(MainView& root) : m(root), timer(root.runtime.scheduler) {}

void scStart::addedToStage() {
    // txtFloor doubles as the mark that the screen is built.
    if (txtFloor) return;
    addBlackBackground(*this);
    add(m.font->createBitmapFontText("GET READY\n\nPLAYER ONE\n\n\nFLOOR", m.w, 200,
                                     textColors::green, 0, m.h / 2 - 50 * kDot));
    txtFloor =
        &add(m.font->createBitmapFontText("1", m.w, 40, textColors::yellow, 0, m.h / 2 + 9 * kDot));
    for (int i = 0; i < kLifeIcons; ++i) {
        const rt::Point at{8.0 * kDot * i + kDot, MainView::h - 16 * kDot};
        kel.push_back(&make<rt::Image>(m.ico->getTexture(keys::kelrest), at));
    }
}

void scStart::startStage() {
    timer.once(kShownMilliseconds, [this] { eTimer(); });
    txtFloor->setText(std::to_string(m.floorNo));
    m.snd->playArmed(sounds::floorStart, 10, flow::startFloor);
    // With kokesi at 2, icons 0 and 1 show; from 5 up, all five do.
    for (unsigned i = 0; i < kel.size(); ++i) kel[i]->visible = m.kokesi > i;
}

void scStart::eTimer() {
    m.dispGame();
}

}  // namespace velmor
