/*
 * Holds one shape with its top left corner at the object's origin and hands it to the draw list
 * unchanged. `Image` reuses this and lets its texture decide the size.
 */
#pragma once

#include "runtime/display/DisplayObject.h"

namespace rt {

/// A filled rectangle with a colour at each corner.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, Rgb color) {
        setSize(width, height);
        setColor(color);
    }

    double width() const { return shape_.rect.width; }
    double height() const { return shape_.rect.height; }
    void setSize(double width, double height) { shape_.rect = {0, 0, width, height}; }
    void setColor(Rgb color) { shape_.colors.fill(color); }
    // The corners run top left, top right, bottom left, bottom right, so each colour fills one
    // horizontal edge.
    void setGradient(Rgb top, Rgb bottom) { shape_.colors = {top, top, bottom, bottom}; }

    const QuadShape& shape() const { return shape_; }
    Rect bounds() const override { return shape_.rect; }

protected:
    void draw(DrawList& list, const DrawState& state) const override { list.add(shape_, state); }

    QuadShape shape_;
};

/// A texture at its own size. An empty texture shows nothing.
class Image : public Quad {
public:
    // The corner colours tint the texture, and white leaves it as it is.
    explicit Image(Texture texture, Point at = {}) : Quad(0, 0, 0xFFFFFF) {
        setTexture(std::move(texture));
        setPosition(at);
    }

    void setTexture(Texture texture) {
        // The size must be read before the texture is moved from.
        setSize(texture.width(), texture.height());
        shape_.texture = std::move(texture);
    }
};

}  // namespace rt
