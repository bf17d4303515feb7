#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/text/BitmapFont.h"

namespace rt {

/// A bitmap-font text, centred both ways in a box. The whole box takes touches.
class TextField : public DisplayObject {
public:
    TextField(BitmapFont font, Size box, std::string text, Rgb color = 0xFFFFFF);

    /// Outlines the box.
    bool border = false;

    const std::string& text() const { return text_; }
    /// Lines break at "\n" and where they would leave the box.
    void setText(std::string text);
    Rgb color() const { return color_; }
    void setColor(Rgb color) { color_ = color & 0xFFFFFF; }

    /// Whether every character has a glyph that lies inside the box.
    bool fits() const;

    Rect bounds() const override { return {0, 0, 1.0 * box_.width, 1.0 * box_.height}; }

protected:
    void draw(DrawList& list, const DrawState& state) const override;

private:
    BitmapFont font_;
    Size box_;
    std::string text_;
    Rgb color_ = 0;
    std::vector<QuadShape> glyphs_;
};

}  // namespace rt
