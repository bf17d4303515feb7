#pragma once

#include <string>

#include "runtime/ui/Control.h"

namespace rt::ui {

/// A text that takes the size it needs, is cut off when given less, and lets touches through.
class Label : public Control {
public:
    /// Lines are broken at `wrapWidth` unless that is 0.
    Label(Theme& theme, std::string text, int wrapWidth = 0);

    Rgb color = colors::kText;

    const std::string& text() const { return text_; }
    void setText(std::string text);

protected:
    void paint(Painter& painter) const override;

private:
    int wrapWidth_;
    std::string text_;
    Texture picture_;
};

}  // namespace rt::ui
