// The panels that teach one rule each, once while the app runs.

#include "game/gameMain/pages/tutorialPanels.h"
#include "game/gameMain/scene/scMain.h"
#include "game/utils/clipUtility.h"
#include "runtime/art/ArtClip.h"

namespace velmor {
namespace {

constexpr int kPanelSide = 301;
constexpr int kShortestShowingMS = 1000;
constexpr unsigned kEarlySteps = 5;
/// Past every floor's panels, so that closing the item panel brings none of them.
constexpr unsigned kStepAfterItemPanel = 10;

// The first match wins. A panel with step 0 is due at any of steps 1 to 4, as `addDesc` counts up
// before asking; others need their exact step.
const TutorialPanel* duePanel(unsigned no, unsigned step) {
    for (const TutorialPanel& panel : tutorialPanels()) {
        if (panel.no == no && (panel.step == 0 ? step < kEarlySteps : panel.step == step))
            return &panel;
    }
    return nullptr;
}

rt::Texture drawPanel(MainView& m, const TutorialPanel& panel) {
    rt::ArtClip frame = m.su->newClip("mcHint");
    frame.gotoAndStop("size2");
    frame.setText("txt", std::string(panel.text));
    rt::Bitmap bitmap(kPanelSide, kPanelSide);
    frame.drawInto(bitmap);
    for (const auto& [entry, x] : panel.pictures)
        bitmap.draw(*m.ico->getBitmap(entry), x, panel.picturesY);
    return rt::Texture::fromBitmap(std::move(bitmap));
}

}  // namespace

// A call within a second of the last panel is dropped and does not count as a step. Any later call
// counts and takes the old panel down, even when no new one follows.
void scMain::addDesc(unsigned no) {
    const std::int64_t now = m.runtime.milliseconds();
    if (descMS && now - *descMS < kShortestShowingMS) return;
    removeDesc();
    const TutorialPanel* panel = duePanel(no, ++descCnt);
    // The insertion both tests and records the mark, and happens only for a panel that is due. The
    // set belongs to the root, so a mark outlasts this scene.
    if (!panel || !m.showDesc.insert(panel->mark).second) return;

    constexpr rt::Point kPlace{(MainView::w - kPanelSide) / 2, (MainView::h - kPanelSide) / 2};
    desc = &make<rt::Image>(drawPanel(m, *panel), kPlace);
    descMS = now;
    if (no == kItemPanel) descCnt = kStepAfterItemPanel;
}

// The pointer is cleared as the panel is discarded, so a second call does nothing.
void scMain::removeDesc() {
    if (desc) m.runtime.discard(*std::exchange(desc, nullptr));
}

}  // namespace velmor
