/*
 * Draws a contact sheet in two passes. `Page` first gives each title and cell a place, moving a
 * pen and widening an extent as it goes; only then is the size known, and `render` makes the
 * canvas and draws on it. The page keeps pointers to the strips and cells, so the caller's vector
 * must stay unchanged until rendering is over.
 */
#include "sprites/Sheet.h"

#include <algorithm>

namespace velmor::sprites {
namespace {

constexpr int kPageWidth = 1600;
constexpr int kCellGap = 4;
constexpr int kStripGap = 12;
/// Art pixels of floor on each side of a picture.
constexpr int kFloorMargin = 1;
constexpr std::uint32_t kPaperColor = 0x14141C;
constexpr std::uint32_t kTitleColor = 0xFFDE7B;
constexpr std::uint32_t kLabelColor = 0xBBBBBB;

/// The floor tile without the row and column that its neighbours cover.
Picture floorTile(Library& library) {
    try {
        const Picture tile = library.get("velmortile").thumbnailPicture();
        // `onFloor` steps by the tile's sides, so a side of 0 would keep it looping forever.
        return tile.resized(std::max(tile.width() - 1, 1), std::max(tile.height() - 1, 1));
    } catch (const SourceError&) {
        // A tile that cannot be read does not stop the sheet; a plain floor of one colour takes
        // its place.
        return Picture({"s"});
    }
}

// Tiles that reach over the right or bottom edge are cut by `with`, which keeps the floor's size.
// The result is two art pixels wider and higher than the picture.
Picture onFloor(const Picture& picture, const Picture& tile) {
    Picture floor(picture.width() + 2 * kFloorMargin, picture.height() + 2 * kFloorMargin);
    for (int y = 0; y < floor.height(); y += tile.height()) {
        for (int x = 0; x < floor.width(); x += tile.width()) floor = floor.with(tile, {x, y});
    }
    return floor.with(picture, {kFloorMargin, kFloorMargin});
}

class Page {
public:
    Page(Picture tile, int scale) : tile_(std::move(tile)), scale_(scale) {}

    void add(const Strip& strip) {
        // A strip that would cross the page's edge moves to a new line as a whole. One wider than
        // the page is broken between its cells by `add(cell)`.
        if (pen_.x + widthOf(strip) > kPageWidth) breakLine();
        // Taken before the cells move the pen, so that a title longer than its cells still pushes
        // the next strip away.
        const int titleEnd = pen_.x + Canvas::textWidth(strip.title);
        titles_.push_back({pen_, &strip});
        for (const Cell& cell : strip.cells) add(cell);
        pen_.x = std::max(pen_.x, titleEnd) + kStripGap;
        // The pen may have gone back to the left, so the widest line so far has to be kept.
        extent_.x = std::max(extent_.x, pen_.x);
    }

    Canvas render() const {
        Canvas canvas(extent_.x, extent_.y + kStripGap, kPaperColor);
        for (const auto& [origin, strip] : titles_) canvas.write(strip->title, origin, kTitleColor);
        for (const auto& [origin, cell] : cells_) {
            canvas.draw(onFloor(cell->picture, tile_), origin, scale_);
            const int below = origin.y + onPage(cell->picture.height());
            canvas.write(cell->label, {origin.x, below + 2}, kLabelColor);
        }
        return canvas;
    }

private:
    template <class Item>
    struct Placed {
        Point origin;
        const Item* item;
    };

    void add(const Cell& cell) {
        if (pen_.x + widthOf(cell) > kPageWidth) breakLine();
        // Each line of cells leaves room for a title above it, even where a broken strip goes on
        // without one.
        const Point origin{pen_.x, pen_.y + Canvas::kTextHeight};
        cells_.push_back({origin, &cell});
        pen_.x += widthOf(cell);
        const int labelHeight = cell.label.empty() ? 0 : Canvas::kTextHeight;
        extent_.x = std::max(extent_.x, pen_.x);
        extent_.y = std::max(extent_.y, origin.y + onPage(cell.picture.height()) + labelHeight);
    }

    void breakLine() {
        // At the start of a line nothing happens, so an item wider than the page is placed there
        // instead of leaving an empty line. A new line starts below the lowest cell so far.
        if (pen_.x > kStripGap) pen_ = {kStripGap, extent_.y + kStripGap};
    }

    // At scale 3, a picture 16 wide takes (16 + 2) * 3 = 54 page pixels.
    int onPage(int artPixels) const { return (artPixels + 2 * kFloorMargin) * scale_; }

    int widthOf(const Cell& cell) const {
        return std::max(onPage(cell.picture.width()), Canvas::textWidth(cell.label)) + kCellGap;
    }

    int widthOf(const Strip& strip) const {
        int width = 0;
        for (const Cell& cell : strip.cells) width += widthOf(cell);
        return std::max(width, Canvas::textWidth(strip.title));
    }

    Picture tile_;
    int scale_;
    // The top left corner of the next strip or cell.
    Point pen_{kStripGap, kStripGap};
    // The furthest right and lowest points in use, from which the canvas gets its size.
    Point extent_ = pen_;
    std::vector<Placed<Strip>> titles_;
    std::vector<Placed<Cell>> cells_;
};

}  // namespace

Canvas renderSheet(Library& library, const std::vector<Strip>& strips, int scale) {
    Page page(floorTile(library), scale);
    for (const Strip& strip : strips) page.add(strip);
    return page.render();
}

}  // namespace velmor::sprites
