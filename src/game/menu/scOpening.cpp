/*
 * Shows the maker's credits while a repeating timer polls the root's initPhase and does at most
 * one start-up step per tick. Phase 0 starts initIco, 2 runs initMenu, and 3 stops the timer and
 * opens the title; in phase 1 a tick just waits.
 */
#include "game/menu/scOpening.h"

#include <algorithm>

#include "game/Settings.h"
#include "game/menu/screenParts.h"
#include "game/utils/clipUtility.h"
#include "game/utils/fontManager.h"

namespace velmor {
namespace {

std::string inCapitals(std::string text) {
    std::ranges::transform(text, text.begin(), [](char letter) {
        // Changes a to z alone, so digits, dots and other bytes pass through as they are.
        return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
    });
    return text;
}

}  // namespace

scOpening::scOpening(MainView& root) : m(root), timer(root.runtime.scheduler) {}

void scOpening::addedToStage() {
    // A return to the stage must not add the content twice or restart the timer.
    if (!children().empty()) return;
    addBlackBackground(*this);
    const std::string address = inCapitals(m.settings.makerAddress);
    add(m.font->createBitmapFontText(address, m.w, 100, textColors::red, 0, 50));
    addLogo();
    add(m.font->createBitmapFontText("CREATED BY", m.w, 50, textColors::white, 0, m.h - 100));
    add(m.font->createBitmapFontText("KUVEX", m.w, 50, textColors::white, 0, m.h - 75));
    timer.repeat(m.debugMode ? 100 : 1000, [this] { eTimer(); });
}

void scOpening::addLogo() {
    constexpr bool small = MainView::dotSize == 3;
    constexpr int side = small ? 80 : 120;
    rt::ArtClip logo = m.su->newClip("kuvex");
    logo.gotoAndStop(small ? "size2" : "size1");
    rt::Bitmap square(side, side, 0xFFFFFFFF);
    logo.drawInto(square);
    make<rt::Image>(rt::Texture::fromBitmap(std::move(square)),
                    rt::Point{(MainView::w - side) / 2, MainView::h / 2 + 70});
}

void scOpening::eTimer() {
    m.runtime.host.trace("initPhase:" + std::to_string(m.initPhase));
    if (m.initPhase == 0) {
        // Set before the call, so that a phase set during initIco would not be overwritten.
        m.initPhase = 1;
        m.initIco();
    } else if (m.initPhase == 2) {
        m.initMenu();
    } else if (m.initPhase == 3) {
        timer.stop();
        m.dispTitle();
    }
}

}  // namespace velmor
