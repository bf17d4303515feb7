#pragma once

#include <string>
#include <vector>

#include "runtime/ui/Navigator.h"
#include "runtime/ui/TabBar.h"

namespace velmor {

/// A tab bar with one screen to each tab. It builds itself, at the size of the stage, when it is
/// first put there.
class Tab : public rt::ui::LayoutGroup {
public:
    /// A screen without a label gets an empty one. The bar lies at the "top" or the "bottom"; with
    /// any other position it takes no room from the screens.
    Tab(rt::ui::Theme& theme, std::vector<std::string> labels,
        std::vector<rt::ui::ScreenClass> screenClasses, std::string position);

    /// Its screens are "screen0", "screen1" and so on. Null until the container is built.
    rt::ui::ScreenNavigator* navi = nullptr;

protected:
    void addedToStage() override;

private:
    void initialize();
    std::vector<rt::ui::TabItem> addScreens();
    void anchor(rt::ui::TabBar& bar);

    std::vector<std::string> names;
    std::vector<rt::ui::ScreenClass> classes;
    std::string pos;
};

}  // namespace velmor
