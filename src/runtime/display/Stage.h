#pragma once

#include "runtime/Graveyard.h"
#include "runtime/display/Container.h"

namespace rt {

/// The root of a display list. Its `touched` hears every touch that it delivers.
class Stage : public Container {
public:
    explicit Stage(Graveyard& graveyard) : graveyard_(graveyard) {}

    Size size;

    /// Hands the touch to the object on which it began, then to each container around that. When
    /// the object has left the stage meanwhile, the one now under the finger takes its place.
    void deliver(Touch touch);

private:
    /// An object that may be gone by the time its turn comes.
    struct Receiver {
        DisplayObject* object = nullptr;
        Watch watch;
    };

    Stage* asStage() override { return this; }
    void retarget(Point at);

    Graveyard& graveyard_;
    Receiver target_;
};

}  // namespace rt
