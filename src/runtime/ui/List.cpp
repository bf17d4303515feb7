/*
 * Builds a vertical scroller with one row per item, each at its index times the row height. A tap
 * selects the row's index first and emits `picked` after that, so a listener reads the new
 * selection. Selecting marks the rows and scrolls by the least distance that shows the chosen one.
 */
#include "runtime/ui/List.h"

#include <cmath>

#include "runtime/ui/Pressable.h"

namespace rt::ui {

class List::Row : public Pressable {
public:
    Row(Theme& theme, ListItem item, IconPosition icons)
        : Pressable(theme),
          caption_(theme.text(item.text)),
          icon_(std::move(item.thumbnail)),
          iconLeads_(icons == IconPosition::Left),
          accessory_(item.chk ? &add(std::move(item.chk)) : nullptr) {
        if (accessory_) accessory_->touchable = false;
    }

    bool selected = false;

protected:
    void resized() override {
        if (!accessory_) return;
        accessory_->setPosition({width() - kPadding - accessory_->width(),
                                 std::floor((height() - accessory_->height()) / 2)});
    }

    void paint(Painter& painter) const override {
        const Rgb resting = selected ? skins::kSelected.face : colors::kSlate;
        painter.fill(bounds(), pressed() ? skins::kPressed.face : resting);
        painter.fill({0, height() - kDot, width(), kDot}, colors::kNight);

        const double end = accessory_ ? accessory_->x : width();
        // Ends one padding short of the accessory, or of the row's right edge when there is none.
        Rect area{kPadding, 0, end - 2 * kPadding, height() - kDot};
        if (icon_) area = paintIcon(painter, area);
        const bool lit = selected && !pressed();
        painter.leading(caption_, area, lit ? colors::kTextOnAccent : colors::kText);
    }

private:
    /// Gives what is left of the area.
    Rect paintIcon(Painter& painter, Rect area) const {
        Rect place = area;
        // The icon sits at either end of the area; the caption's start shifts only when the icon
        // leads.
        if (!iconLeads_) place.x = area.right() - icon_.width();
        painter.leading(icon_, place, 0xFFFFFF);
        const double taken = icon_.width() + kPadding;
        return {area.x + (iconLeads_ ? taken : 0), area.y, area.width - taken, area.height};
    }

    Texture caption_;
    Texture icon_;
    bool iconLeads_;
    Control* accessory_;
};

List::List(Theme& theme, std::vector<ListItem> items, int rowHeight, IconPosition icons)
    : Scroller(theme, Axis::Vertical), rowHeight_(rowHeight) {
    for (ListItem& item : items) {
        const int index = static_cast<int>(rows_.size());
        Row& row = *rows_.emplace_back(&content_.make<Row>(theme, std::move(item), icons));
        row.y = index * rowHeight;
        row.triggered.connect(life().bind([this, index] {
            setSelectedIndex(index);
            picked.emit();
        }));
    }
    const double length = static_cast<double>(rows_.size()) * rowHeight;
    setContentLength(length);
    // The list is as tall as all its rows until it is given less, and only then has something to
    // scroll. `PickerList` reads this height to fit its pop-up.
    setSize(0, length);
}

void List::setSelectedIndex(int index) {
    selected_ = index >= 0 && index < std::ssize(rows_) ? index : kNone;
    for (int i = 0; Row * row : rows_) row->selected = i++ == selected_;
    if (selected_ == kNone) return;
    const double top = rows_[selected_]->y;
    // A row in view leaves the offset alone. With rows of 40, a height of 100 and offset 0, row 3
    // has its top at 120 and needs 60; from there row 0 gives 0.
    scrollTo(std::min(top, std::max(offset(), top + rowHeight_ - height())));
}

void List::paint(Painter& painter) const {
    // Ten rows of 40 cover a height of 300 up to offset 100. A pull beyond either end uncovers a
    // strip, which must be filled.
    const bool covered = offset() >= 0 && std::ssize(rows_) * rowHeight_ - offset() >= height();
    if (!covered) painter.fill(bounds(), colors::kNight);
}

void List::resized() {
    for (Row* row : rows_) row->setSize(width(), rowHeight_);
    Scroller::resized();
}

}  // namespace rt::ui
