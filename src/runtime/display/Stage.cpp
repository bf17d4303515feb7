/*
 * Passes a touch from its target up through the parents, the stage itself being the target when
 * nothing is hit.
 */
#include "runtime/display/Stage.h"

namespace rt {

void Stage::deliver(Touch touch) {
    const bool held = target_.watch.alive() && target_.object->stage() == this;
    if (touch.phase == TouchPhase::Began || !held) retarget(touch.at);

    // The chain is gathered before any listener runs, as a listener may move or destroy objects
    // further up.
    std::vector<Receiver> chain;
    for (DisplayObject* object = target_.object; object; object = object->parent()) {
        chain.push_back({object, object->life().watch()});
    }
    for (const Receiver& receiver : chain) {
        if (receiver.watch.alive()) receiver.object->touched.emit(touch);
        graveyard_.clear();
    }
}

void Stage::retarget(Point at) {
    DisplayObject* hit = hitTest(at);
    if (!hit) hit = this;
    target_ = {hit, hit->life().watch()};
}

}  // namespace rt
