/*
 * Sends touches to, and draws, three display lists that lie one above another. Both conversions
 * and the drawing rest on the view and stage size that `fit` sets; the constructor starts with one
 * stage unit per screen pixel.
 */
#include "runtime/display/Screen.h"

namespace rt {

Screen::Screen(Size screenSize, Graveyard& graveyard)
    : stage(graveyard), dialogs(graveyard), overlay(graveyard) {
    overlay.size = screenSize;
    fit({0, 0, screenSize.width, screenSize.height}, screenSize);
}

void Screen::fit(PixelRect view, Size stageSize) {
    view_ = view;
    stage.size = dialogs.size = stageSize;
}

Point Screen::toStage(Point onScreen) const {
    return {(onScreen.x - view_.x) * stage.size.width / view_.width,
            (onScreen.y - view_.y) * stage.size.height / view_.height};
}

Point Screen::toScreen(Point onStage) const {
    return {view_.x + onStage.x * view_.width / stage.size.width,
            view_.y + onStage.y * view_.height / stage.size.height};
}

Stage& Screen::layerAt(Point onScreen) {
    // The overlay is tested in screen pixels, the dialogs in stage units.
    if (overlay.hitTest(onScreen)) return overlay;
    return dialogs.hitTest(toStage(onScreen)) ? dialogs : stage;
}

void Screen::touch(TouchPhase phase, Point at) {
    if (phase == TouchPhase::Began) {
        // A second beginning first ends the touch under way, so its layer is not left waiting for
        // an end.
        cancelTouch();
        touchedLayer_ = &layerAt(at);
    }
    Stage* layer = touchedLayer_;
    if (!layer) return;
    // Forgotten before the delivery, so a listener that calls `cancelTouch` does not cause a
    // second end.
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) touchedLayer_ = nullptr;
    finger_ = at;
    layer->deliver({phase, layer == &overlay ? at : toStage(at)});
}

const Frame* Screen::compose() {
    scratch_.view = view_;
    scratch_.stageSize = stage.size;
    stage.render(scratch_.stage, {});
    dialogs.render(scratch_.stage, {});
    overlay.render(scratch_.overlay, {});
    const bool changed = scratch_ != frame_;
    if (changed) std::swap(scratch_, frame_);
    scratch_.stage.clear();
    scratch_.overlay.clear();
    return changed ? &frame_ : nullptr;
}

}  // namespace rt
