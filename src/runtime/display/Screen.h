#pragma once

#include "runtime/display/Stage.h"

namespace rt {

/// One picture of the whole screen, which is black where nothing is drawn.
struct Frame {
    PixelRect view;  ///< Where the stage lies on the screen.
    Size stageSize;
    DrawList stage;    ///< In stage units; stretched to `view` and cut at its edges.
    DrawList overlay;  ///< In screen pixels; drawn last.

    friend bool operator==(const Frame&, const Frame&) = default;
};

/// The phone's screen: three display lists, one above another. A touch belongs, from its
/// beginning to its end, to the topmost list on which it hit something, or else to `stage`.
class Screen {
public:
    Screen(Size screenSize, Graveyard& graveyard);

    Stage stage;    ///< The app's own.
    Stage dialogs;  ///< What the platform shows over the app; in the units of `stage`.
    Stage overlay;  ///< Native views; in screen pixels.

    /// Stretches a stage of `stageSize` units over the rectangle `view` of the screen.
    void fit(PixelRect view, Size stageSize);
    PixelRect view() const { return view_; }
    Point toStage(Point onScreen) const;
    Point toScreen(Point onStage) const;

    /// `at` is in screen pixels. A move or an end that follows no beginning is dropped.
    void touch(TouchPhase phase, Point at);
    void cancelTouch() { touch(TouchPhase::Cancelled, finger_); }

    /// Draws the lists; null when the picture is the same as at the last call.
    const Frame* compose();
    /// What `compose` drew last.
    const Frame& frame() const { return frame_; }

private:
    Stage& layerAt(Point onScreen);

    PixelRect view_;
    Stage* touchedLayer_ = nullptr;
    Point finger_;
    Frame frame_;
    Frame scratch_;
};

}  // namespace rt
