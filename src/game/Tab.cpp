/*
 * Builds a tab bar and a screen navigator on first being put on the stage, and keeps the two in
 * step. Each tab's action is the id of its screen, which is what lets a change on one side select
 * the matching entry on the other.
 */
#include "game/Tab.h"

#include "runtime/display/Stage.h"

namespace velmor {

namespace ui = rt::ui;

Tab::Tab(ui::Theme& theme, std::vector<std::string> labels,
         std::vector<ui::ScreenClass> screenClasses, std::string position)
    : LayoutGroup(theme),
      names(std::move(labels)),
      classes(std::move(screenClasses)),
      pos(std::move(position)) {
    // Pads or cuts the labels to the number of screens, so addScreens can index both lists
    // together.
    names.resize(classes.size());
}

void Tab::addedToStage() {
    if (!navi) initialize();
}

// The navigator has to exist before the bar, because addScreens registers the screens with it
// while producing the bar's items.
void Tab::initialize() {
    setSize(stage()->size.width, stage()->size.height);
    navi = &make<ui::ScreenNavigator>(theme_);
    navi->slideSeconds = 0;
    auto& bar = make<ui::TabBar>(theme_, addScreens());
    anchor(bar);
    navi->showScreen("screen0");
    bar.changed.connect(
        life().bind([this](const ui::TabItem& tab) { navi->showScreen(tab.action); }));
    navi->changed.connect(life().bind([this, &bar] { bar.selectAction(navi->activeScreenId()); }));
}

std::vector<ui::TabItem> Tab::addScreens() {
    std::vector<ui::TabItem> tabs;
    for (std::size_t i = 0; i < classes.size(); ++i) {
        tabs.push_back({names[i], "screen" + std::to_string(i)});
        navi->addScreen(tabs.back().action, classes[i]);
    }
    return tabs;
}

// The navigator fills the group, then the edge facing the bar is tied to the bar instead.
void Tab::anchor(ui::TabBar& bar) {
    bar.anchors = {.right = 0, .left = 0};
    navi->anchors = ui::Anchors::fill();
    if (pos == "top") {
        bar.anchors.top = 0;
        navi->anchors.top = ui::Anchor(0, &bar);
    } else if (pos == "bottom") {
        bar.anchors.bottom = 0;
        navi->anchors.bottom = ui::Anchor(0, &bar);
    }
    arrange();
}

}  // namespace velmor
