/*
 * Plays the fall from start to end without outside calls: the constructor takes over the hero's
 * body, turns it and starts the tween, and its end leads to endFall, which plays a sound armed
 * with the next flow step.
 */
#include "game/menu/scOchi.h"

#include "game/gameMain/hero/kelManager.h"
#include "game/menu/screenParts.h"
#include "game/utils/sndManager.h"

namespace velmor {
namespace {

constexpr int kDot = MainView::dotSize;
constexpr double kFallSeconds = 2;
constexpr double kUpsideDown = 3.14;
// Turned about its corner, the body lies left of and above these points.
constexpr rt::Point kAboveStage{MainView::w / 2 + 6 * kDot, -16 * kDot};
// Same x as above, so the drop is straight: the stage height plus 36 dots.
constexpr rt::Point kBelowStage{kAboveStage.x, MainView::h + 20 * kDot};

}  // namespace

scOchi::scOchi(MainView& root) : m(root) {
    addBlackBackground(*this);
    rt::DisplayObject& body = *m.kel->body;
    addChild(body);
    body.rotation = kUpsideDown;
    m.kel->setStartPose();
    body.setPosition(kAboveStage);
    m.runtime.clock.tween(body, kFallSeconds, kBelowStage, life().bind([this] { endFall(); }));
}

void scOchi::endFall() {
    m.snd->playArmed(sounds::fool, 18, flow::orokamono);
}

}  // namespace velmor
