#pragma once

#include <string>
#include <vector>

#include "runtime/ui/Scroller.h"

namespace rt::ui {

struct ListItem {
    std::string text;
    Texture thumbnail{};
    /// An accessory at the row's right end. The row takes the touches on it.
    std::unique_ptr<Control> chk{};
};

/// Rows that scroll up and down, of which a tap selects one.
class List : public Scroller {
public:
    enum class IconPosition { Left, Right };
    static constexpr int kNone = -1;

    List(Theme& theme, std::vector<ListItem> items, int rowHeight = kControlHeight,
         IconPosition icons = IconPosition::Right);

    /// Every tap on a row, also on the selected one.
    Signal<> picked;

    int selectedIndex() const { return selected_; }
    /// Brings the row into view. An index without a row selects nothing.
    void setSelectedIndex(int index);

protected:
    /// The background shows only where the rows leave room for it.
    void paint(Painter& painter) const override;
    void resized() override;

private:
    class Row;

    std::vector<Row*> rows_;
    int rowHeight_;
    int selected_ = kNone;
};

}  // namespace rt::ui
