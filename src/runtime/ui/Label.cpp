/*
 * Turns a text into a picture once per `setText`, takes its size from that picture and paints it
 * from then on.
 */
#include "runtime/ui/Label.h"

namespace rt::ui {

Label::Label(Theme& theme, std::string text, int wrapWidth)
    : Control(theme), wrapWidth_(wrapWidth) {
    touchable = false;
    setText(std::move(text));
}

void Label::setText(std::string text) {
    text_ = std::move(text);
    picture_ = theme_.text(text_, wrapWidth_);
    setSize(picture_.width(), picture_.height());
}

void Label::paint(Painter& painter) const {
    Texture shown = picture_;
    // Only the copy is cut, so a label that grows again shows everything.
    shown.region.height = std::min(shown.height(), static_cast<int>(height()));
    painter.leading(std::move(shown), bounds(), color);
}

}  // namespace rt::ui
