/*
 * Shows a lost run's result and turns touches on the board into a choice. Background and paving
 * are built once, while disp replaces the board and the treasure icons in result_ each time.
 * eTouch pairs a press with its release, and choose goes by the height of the release alone. A
 * continue also counts as a play.
 */
#include "game/menu/scGameover.h"

#include <cstdlib>
#include <utility>

#include "game/main.h"
#include "game/menu/screenParts.h"
#include "game/menu/sharePost.h"
#include "game/utils/clipUtility.h"
#include "game/utils/iconManager.h"
#include "game/utils/sndManager.h"

namespace velmor {
namespace {

constexpr std::string_view kBoardArt = "mcResult";

// The bands include both edges and do not overlap, so a release picks one choice at most: y 300 is
// TITLE, 315 nothing, 330 CONTINUE.
constexpr TouchBand kTitleBand{250, 300};
constexpr TouchBand kContinueBand{330, 380};
constexpr TouchBand kShareBand{410, 460};

constexpr rt::Point kFirstItem{38, 130};
constexpr double kItemPitch = 9 * MainView::dotSize;
constexpr int kItemsPerRow = 9;
// Five rows of nine; treasures beyond these are not drawn.
constexpr int kMaxItems = 45;

constexpr std::pair<unsigned, Key> kPlayCountAchievements[] = {
    {5, keys::playcount5}, {10, keys::playcount10}, {20, keys::playcount20}};

unsigned lamentFor(unsigned floorNo) {
    if (floorNo == 19) return sounds::soClose;
    return floorNo == 20 ? sounds::lastFloorLost : sounds::gameOver;
}

}  // namespace

scGameover::scGameover(MainView& root) : m(root) {
    addBlackBackground(*this);
    addPaving(*this, m);
    addChild(result_);
    // Rasterised now, the board is at hand in the frame that also has to bring up the ad.
    m.su->newClip(kBoardArt).toBitmap();
}

void scGameover::disp() {
    // A press left over from the last showing must not pair with a release on the new board.
    isDown = false;
    m.runtime.discardChildren(result_);
    addBoard(tallyPercent(m));
    addItems();
    m.snd->play(lamentFor(m.floorNo), 10);
    unlockPlayCounts();
}

void scGameover::addBoard(unsigned percent) {
    rt::ArtClip art = m.su->newClip(kBoardArt);
    art.setText("txtFloor", std::to_string(m.floorNo));
    art.setText("txtGimmic", std::to_string(percent));
    rt::Image& board = result_.add(m.su->getImageFromClip(art));
    board.touched.connect(life().bind([this](rt::Touch touch) { eTouch(touch); }));
}

void scGameover::addItems() {
    const int count = std::min(static_cast<int>(m.ownTreasure.size()), kMaxItems);
    for (int i = 0; i < count; ++i) {
        // Item 20 gives row 2, column 2: two pitches right of the first item and two below it.
        const auto [row, column] = std::div(i, kItemsPerRow);
        const rt::Point at = kFirstItem + rt::Point{kItemPitch * column, kItemPitch * row};
        rt::Image& icon = result_.make<rt::Image>(m.ico->getTexture(m.ownTreasure[i]), at);
        icon.scaleX = icon.scaleY = 0.5;
    }
}

void scGameover::unlockPlayCounts() {
    // Each threshold reached is sent again at every game over: with 12 plays, those for 5 and 10.
    for (const auto& [plays, key] : kPlayCountAchievements) {
        if (m.m->playCnt >= plays) m.m->exeGooglePlay(services::unlock, key);
    }
}

void scGameover::eTouch(rt::Touch touch) {
    // After a continue this screen stays beneath the floor, where a finger that has been held down
    // since before would still reach it.
    if (m.m->isAds || m.review || m.game) return;
    if (touch.phase == rt::TouchPhase::Began) isDown = true;
    // The exchange clears the press as it is read, so one press yields no more than one choice.
    if (touch.phase == rt::TouchPhase::Ended && std::exchange(isDown, false)) choose(touch.at.y);
}

void scGameover::choose(double y) {
    if (kTitleBand.contains(y)) m.dispTitle();
    if (kContinueBand.contains(y)) continueGame();
    if (kShareBand.contains(y)) shareGameover(m);
}

void scGameover::continueGame() {
    m.snd->removeAllSound();
    // Tested before countPlay raises the count: at 3 credit sounds and 4 is stored, so a continue
    // straight after it gets shout.
    if (m.m->playCnt % 2 == 1) {
        m.snd->playArmed(sounds::credit, 15, flow::continueGame);
    } else {
        m.snd->playArmed(sounds::shout, 20, flow::continueGame);
    }
    countPlay(*m.m);
}

}  // namespace velmor
