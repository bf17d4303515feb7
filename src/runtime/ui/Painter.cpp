/*
 * Turns boxes and textures into draw list entries, all with the state the painter was made with.
 */
#include "runtime/ui/Painter.h"

#include <algorithm>
#include <cmath>

namespace rt::ui {

void Painter::fill(Rect area, Rgb color) {
    list_.add({area, {}, {color, color, color, color}}, state_);
}

void Painter::box(Rect area, const Skin& skin) {
    const Rect bevel = inset(area, kDot);
    // Two crossed fills make the outline and leave the corner squares bare.
    fill({bevel.x, area.y, bevel.width, area.height}, skin.outline);
    fill({area.x, bevel.y, area.width, bevel.height}, skin.outline);
    fill(bevel, skin.shade);
    // Stops one dot short at the right and bottom, where the shade stays visible around the face.
    fill({bevel.x, bevel.y, bevel.width - kDot, bevel.height - kDot}, skin.light);
    fill(inset(bevel, kDot), skin.face);
}

void Painter::centered(Texture texture, Rect area, Rgb tint) {
    // A texture wider than the area starts at its left edge, and `leading` cuts the rest.
    area.x += std::max(0.0, std::floor((area.width - texture.width()) / 2));
    leading(std::move(texture), area, tint);
}

void Painter::leading(Texture texture, Rect area, Rgb tint) {
    texture.region.width = std::min(texture.width(), static_cast<int>(area.width));
    const double width = texture.width();
    const double height = texture.height();
    const Rect place{area.x, area.y + std::floor((area.height - height) / 2), width, height};
    list_.add({place, std::move(texture), {tint, tint, tint, tint}}, state_);
}

}  // namespace rt::ui
