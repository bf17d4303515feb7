/*
 * Puts a black area and the ad's backdrop art over the game, with a separate close button. The
 * button's alpha doubles as its lock: the constructor dims it, the timer sets it to 1, and eTouch
 * accepts no other value. A valid release sends the hide command to the document, which calls
 * remove() and discards this object.
 */
#include "game/menu/mcAdvertise.h"

#include <cmath>

#include "game/MainView.h"
#include "game/main.h"
#include "game/utils/clipUtility.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Resample.h"

namespace velmor {
namespace {

constexpr int kLockMilliseconds = 3000;
constexpr double kLockedAlpha = 0.3;
constexpr std::string_view kButton = "button";

/// A piece of the stage-sized art, enlarged beforehand to the pixels that it will cover.
std::unique_ptr<rt::Image> enlarged(const rt::ArtClip::Cutout& art, rt::Size view) {
    // Position and size are each rounded to whole pixels: in a view 1.5 times as wide as the
    // stage, a width of 75 gives 112.5 and so 113.
    const auto across = [&](double x) { return std::round(x * view.width / kStageSize.width); };
    const auto down = [&](double y) { return std::round(y * view.height / kStageSize.height); };
    const rt::Size size{static_cast<int>(across(art.bitmap.width())),
                        static_cast<int>(down(art.bitmap.height()))};
    return std::make_unique<rt::Image>(rt::Texture::fromBitmap(rt::resample(art.bitmap, size)),
                                       rt::Point{across(art.at.x), down(art.at.y)});
}

}  // namespace

mcAdvertise::mcAdvertise(main& document) : m(document), t(m.runtime.scheduler) {
    const rt::PixelRect area = m.fit.adBackdrop();
    x = area.x;
    y = area.y;
    // On a wide screen the game's view lies further right than the art, and must be covered too.
    make<rt::Quad>(m.fit.view.right(), area.height, 0x000000);
    drawArt({area.width, area.height});
    button->setAlpha(kLockedAlpha);
    touched.connect(listening_.bind([this](rt::Touch touch) { eTouch(touch); }));
    t.once(kLockMilliseconds, [this] { button->setAlpha(1); });
}

void mcAdvertise::drawArt(rt::Size size) {
    rt::ArtClip clip = m.root().su->newClip("mcAdvertise");
    // Hidden while the whole clip is rasterised, or a second, undimmed button would show beneath
    // the one cut out below.
    clip.setVisible(kButton, false);
    add(enlarged({clip.toBitmap(), {}}, size));
    button = &add(enlarged(clip.cutOut(kButton), size));
}

void mcAdvertise::remove() {
    listening_.end();
    t.stop();
}

void mcAdvertise::eTouch(rt::Touch touch) {
    const bool released = touch.phase == rt::TouchPhase::Ended;
    if (released && button->alpha() == 1 && button->hitTest(stageToLocal(touch.at))) {
        m.exeNend(ads::hide);
    }
}

}  // namespace velmor
