/*
 * Makes one button for each item, and lets both a tap and an action name end in `select`, which
 * moves the selection and then emits the chosen item.
 */
#include "runtime/ui/TabBar.h"

#include <cmath>

namespace rt::ui {

TabBar::TabBar(Theme& theme, std::vector<TabItem> items)
    : Control(theme), items_(std::move(items)) {
    for (const TabItem& item : items_) {
        auto& tab = make<Button>(theme, item.label);
        tab.selected = tabs_.empty();
        tab.triggered.connect(life().bind([this, index = tabs_.size()] { select(index); }));
        tabs_.push_back(&tab);
    }
    setSize(0, kControlHeight + kPadding);
}

void TabBar::selectAction(const std::string& action) {
    const auto item = std::ranges::find(items_, action, &TabItem::action);
    if (item != items_.end()) select(item - items_.begin());
}

void TabBar::select(std::size_t index) {
    // Choosing the tab that is already selected emits nothing.
    if (tabs_[index]->selected) return;
    for (Button* tab : tabs_) tab->selected = tab == tabs_[index];
    changed.emit(items_[index]);
}

void TabBar::resized() {
    // Edges are rounded, not widths, so neighbours meet without gaps: 3 tabs in 100 units have
    // edges 0, 33, 67 and 100.
    const auto edge = [this](double index) { return std::round(index * width() / tabs_.size()); };
    for (int i = 0; Button * tab : tabs_) {
        tab->x = edge(i);
        tab->setSize(edge(++i) - tab->x, height());
    }
}

}  // namespace rt::ui
