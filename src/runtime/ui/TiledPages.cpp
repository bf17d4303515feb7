/*
 * Lays tiles out in pages as wide as the view and chooses the page on which the scroller settles.
 * Positions depend on the width, so they are worked out again after a resize as well as for new
 * tiles, together with the content length.
 */
#include "runtime/ui/TiledPages.h"

#include <cmath>

#include "runtime/Runtime.h"

namespace rt::ui {

TiledPages::TiledPages(Theme& theme, Grid grid) : Scroller(theme, Axis::Horizontal), grid_(grid) {
    glideSeconds_ = 0.3;
}

void TiledPages::setTiles(std::vector<std::unique_ptr<DisplayObject>> objects) {
    theme_.runtime.discardChildren(content_);
    for (auto& object : objects) content_.add(std::move(object));
    placeTiles();
}

int TiledPages::pageIndex() const {
    // Without a width there is nothing to divide by, so the first page counts as shown.
    if (width() <= 0) return 0;
    return std::clamp(static_cast<int>(std::lround(offset() / width())), 0, pageCount() - 1);
}

double TiledPages::destination(double velocity) const {
    // A slow release settles on the nearest page. A flick from 1.3 pages goes to page 2 or back to
    // page 1, by its direction.
    if (std::abs(velocity) < Finger::kFlickVelocity) return pageIndex() * width();
    const double pages = offset() / width();
    return (velocity > 0 ? std::ceil(pages) : std::floor(pages)) * width();
}

void TiledPages::resized() {
    placeTiles();
}

Point TiledPages::cornerOf(std::size_t tile) const {
    const int place = static_cast<int>(tile) % tilesPerPage();
    const Size pitch{grid_.tile.width + grid_.gap, grid_.tile.height + grid_.gap};
    // The last column has no gap after it, so one is added back: 3 columns of 80 with gaps of 10
    // in a width of 320 leave (320 - 270 + 10) / 2 = 30.
    const double margin = std::floor((width() - grid_.columns * pitch.width + grid_.gap) / 2);
    return {pageOf(tile) * width() + margin + place / grid_.rows * pitch.width,
            static_cast<double>(grid_.paddingTop + place % grid_.rows * pitch.height)};
}

void TiledPages::placeTiles() {
    for (std::size_t i = 0; DisplayObject * object : tiles()) {
        const Rect box = object->bounds();
        const Point slack{std::floor((grid_.tile.width - box.width) / 2),
                          std::floor((grid_.tile.height - box.height) / 2)};
        object->setPosition(cornerOf(i++) + slack);
    }
    setContentLength(pageCount() * width());
}

}  // namespace rt::ui
