/*
 * Paints the frame, then the mark at one side, then the icon and label in the space that remains.
 * `draw` narrows one rectangle as it goes and hands the rest to `drawCaption`. The caption texture
 * is made when the label is set, not at each draw.
 */
#include "runtime/ui/Button.h"

#include <cmath>

namespace rt::ui {

Button::Button(Theme& theme, std::string label, Mark mark) : Pressable(theme), mark_(mark) {
    setLabel(std::move(label));
    // Only the constructor fits the size to the label; a later `setLabel` or `setIcon` leaves it
    // alone.
    setSize(caption_.width() + markWidth() + 3 * kPadding, kControlHeight);
}

void Button::setLabel(std::string label) {
    label_ = std::move(label);
    caption_ = theme_.text(label_);
}

void Button::setIcon(std::unique_ptr<DisplayObject> icon) {
    icon_ = std::move(icon);
    if (icon_) icon_->setPosition({});
}

double Button::markWidth() const {
    return mark_ == Mark::None ? 0 : theme_.mark(mark_).width() + kPadding;
}

double Button::iconWidth() const {
    if (!icon_) return 0;
    // Measured after the icon's own transform, so a scaled icon counts at its drawn size.
    return icon_->transform().map(icon_->bounds()).width + (label_.empty() ? 0 : kPadding);
}

void Button::draw(DrawList& list, const DrawState& state) const {
    Painter painter(list, state);
    const Skin& resting = selected ? skins::kSelected : skins::kRaised;
    if (framed) painter.box(bounds(), pressed() ? skins::kPressed : resting);

    const Rgb ink = selected && !pressed() ? colors::kTextOnAccent : colors::kText;
    Rect area = inset(bounds(), kPadding);
    if (pressed()) area.y += kDot;
    if (mark_ != Mark::None) {
        // Without a label the mark has the whole width and sits in the middle.
        const double side = label_.empty() ? area.width : markWidth();
        const bool leads = mark_ == Mark::Back;
        const Rect place{leads ? area.x : area.right() - side, area.y, side, area.height};
        painter.centered(theme_.mark(mark_), place, ink);
        area = {leads ? place.right() : area.x, area.y, area.width - side, area.height};
    }
    drawCaption(list, state, area, ink);
}

void Button::drawCaption(DrawList& list, const DrawState& state, Rect area, Rgb ink) const {
    const double spare = std::floor((area.width - iconWidth() - caption_.width()) / 2);
    // A label that is too wide starts at the left edge. An icon alone keeps the negative offset,
    // so one 10 too wide starts at -5 and spills over both sides.
    const double left = area.x + (label_.empty() ? spare : std::max(0.0, spare));
    if (icon_) {
        const Rect box = icon_->transform().map(icon_->bounds());
        const double top = area.y + std::floor((area.height - box.height) / 2);
        DrawState placed = state;
        // Taking off the box's origin cancels any offset from the icon's own transform, so its
        // corner lands on `left` and `top`.
        placed.transform = state.transform * Matrix{.tx = left - box.x, .ty = top - box.y};
        icon_->render(list, placed);
    }
    const double start = left + iconWidth();
    Painter(list, state).leading(caption_, {start, area.y, area.right() - start, area.height}, ink);
}

}  // namespace rt::ui
