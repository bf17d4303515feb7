/*
 * Replays the stored quads in the order they were added, combining the transform and alpha saved
 * with each one with those of the batch.
 */
#include "runtime/display/QuadBatch.h"

namespace rt {

Rect QuadBatch::bounds() const {
    Rect all;
    for (const Placed& quad : quads_) all = all.united(quad.transform.map(quad.shape.rect));
    return all;
}

void QuadBatch::draw(DrawList& list, const DrawState& state) const {
    for (const Placed& quad : quads_) {
        list.add(quad.shape,
                 {state.transform * quad.transform, state.alpha * quad.alpha, state.clip});
    }
}

}  // namespace rt
