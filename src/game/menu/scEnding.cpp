/*
 * Builds the ending's picture, figures and choices once, and leaves what depends on the run to
 * disp, which fills in the two numbers, starts the music and the bobbing, and reports
 * achievements. endDisp halts the bobbing timer that disp starts. TITLE reacts as soon as it is
 * pressed, TWEET when a finger is lifted over it.
 */
#include "game/menu/scEnding.h"

#include "game/main.h"
#include "game/menu/screenParts.h"
#include "game/menu/sharePost.h"
#include "game/utils/clipUtility.h"
#include "game/utils/fontManager.h"
#include "game/utils/iconManager.h"
#include "game/utils/sndManager.h"

namespace velmor {

scEnding::scEnding(MainView& root) : m(root), timer(root.runtime.scheduler) {
    addBlackBackground(*this);
    add(m.su->getImageFromClip(m.su->newClip("mcEnding")));
    addChild(couple_);
    addFigure(keys::kelthumbnail2, -100);
    addFigure(keys::nerith, 100);
    txtFloor_ = &add(m.font->createBitmapFontText("", 50, 40, textColors::green, 220, 240));
    txtPercent_ = &add(m.font->createBitmapFontText("", 50, 40, textColors::green, 220, 285));
    addChoices();
}

void scEnding::addFigure(Key entry, double offsetX) {
    const rt::Point center{MainView::w / 2 + offsetX, MainView::h / 2 - 75};
    // Both figures are children of couple_, so bob moves them together by changing one y.
    couple_.make<rt::Image>(m.ico->getTexture(entry), center).centerPivot();
}

void scEnding::addChoices() {
    auto& title = add(m.font->createBitmapFontText("TITLE", m.w, 50, textColors::white, 0, 340));
    title.touched.connect(life().bind([this](rt::Touch touch) {
        if (touch.phase == rt::TouchPhase::Began) m.dispTitle();
    }));

    // Where the finger is lifted counts, wherever it came down.
    auto& tweet = add(m.font->createBitmapFontText("TWEET", m.w, 50, textColors::white, 0, 410));
    touched.connect(life().bind([this, &tweet](rt::Touch touch) {
        if (touch.phase == rt::TouchPhase::Ended && tweet.hitTest(touch.at)) shareEnding(m);
    }));
}

void scEnding::disp() {
    const unsigned percent = tallyPercent(m);
    txtFloor_->setText(std::to_string(m.floorNo));
    txtPercent_->setText(std::to_string(percent));
    m.snd->play(sounds::endingMusic, 10);
    timer.repeat(500, [this] { bob(); });
    unlockAchievements(percent);
}

// A run at 100 percent with isDead false unlocks all three; one at 99 with isDead set unlocks just
// clearall.
void scEnding::unlockAchievements(unsigned percent) {
    m.m->exeGooglePlay(services::unlock, keys::clearall);
    if (percent == 100) m.m->exeGooglePlay(services::unlock, keys::clear100);
    if (!m.isDead) m.m->exeGooglePlay(services::unlock, keys::clearnomiss);
}

// Goes 5 down, then 5 up. Stopped while down, the couple resumes with the step up at the next
// showing, so it never drifts.
void scEnding::bob() {
    couple_.y += addY;
    addY = -addY;
}

}  // namespace velmor
