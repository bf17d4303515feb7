/*
 * Lays the review picture and the reward's icon on the screen and acts on the height at which a
 * finger is lifted, wherever it came down. A release between the bands, such as at y 385, does
 * nothing.
 */
#include "game/menu/scReview.h"

#include "game/menu/screenParts.h"
#include "game/utils/clipUtility.h"
#include "game/utils/iconManager.h"
#include "game/utils/sndManager.h"

namespace velmor {
namespace {

constexpr TouchBand kAcceptBand{320, 370};
constexpr TouchBand kDismissBand{400, 450};
constexpr rt::Point kRewardAt{MainView::w / 2 - 8 * MainView::dotSize, 160};

}  // namespace

scReview::scReview(MainView& root) : m(root) {
    add(m.su->getImageFromClip(m.su->newClip("mcReview")));
    make<rt::Image>(m.ico->getTexture(keys::rukamon), kRewardAt);
    touched.connect(life().bind([this](rt::Touch touch) { eTouch(touch); }));
}

void scReview::eTouch(rt::Touch touch) {
    if (touch.phase != rt::TouchPhase::Ended) return;
    if (kAcceptBand.contains(touch.at.y)) accept();
    if (kDismissBand.contains(touch.at.y)) m.removeReview();
}

void scReview::accept() {
    // Of the two sounds, the second carries the flow step that goes on to the review.
    m.snd->play(sounds::getTreasure, 10);
    m.snd->playArmed(sounds::thanks, 15, flow::execReview);
}

}  // namespace velmor
