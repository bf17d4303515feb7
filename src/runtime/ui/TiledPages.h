#pragma once

#include "runtime/ui/Scroller.h"

namespace rt::ui {

/// Equal tiles in pages side by side, filled column by column. It comes to rest on a whole page.
class TiledPages : public Scroller {
public:
    /// The tiles of one page, which are centred across it.
    struct Grid {
        int columns;
        int rows;
        Size tile;
        int gap;
        int paddingTop;
    };

    TiledPages(Theme& theme, Grid grid);

    /// Each object is centred on its tile. The page in view stays while it still exists.
    void setTiles(std::vector<std::unique_ptr<DisplayObject>> objects);
    const std::vector<DisplayObject*>& tiles() const { return content_.children(); }

    int pageOf(std::size_t tile) const { return static_cast<int>(tile) / tilesPerPage(); }
    /// At least 1.
    int pageCount() const { return tiles().empty() ? 1 : pageOf(tiles().size() - 1) + 1; }
    /// The page that fills most of the view.
    int pageIndex() const;
    void showPage(int index) { scrollTo(index * width()); }

protected:
    double destination(double velocity) const override;
    void resized() override;

private:
    int tilesPerPage() const { return grid_.columns * grid_.rows; }
    Point cornerOf(std::size_t tile) const;
    void placeTiles();

    Grid grid_;
};

}  // namespace rt::ui
