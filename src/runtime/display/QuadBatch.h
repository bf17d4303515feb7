#pragma once

#include "runtime/display/Quad.h"

namespace rt {

/// Many quads and images as one still object.
class QuadBatch : public DisplayObject {
public:
    /// Copies the quad as it looks and lies now.
    void addQuad(const Quad& quad) {
        quads_.push_back({quad.shape(), quad.transform(), quad.alpha()});
    }
    void addImage(const Texture& texture, Point at) { addQuad(Image(texture, at)); }
    void reset() { quads_.clear(); }

    Rect bounds() const override;

protected:
    void draw(DrawList& list, const DrawState& state) const override;

private:
    struct Placed {
        QuadShape shape;
        Matrix transform;
        double alpha;
    };

    std::vector<Placed> quads_;
};

}  // namespace rt
