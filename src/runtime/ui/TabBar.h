#pragma once

#include <string>
#include <vector>

#include "runtime/ui/Button.h"

namespace rt::ui {

struct TabItem {
    std::string label;
    std::string action;
};

/// A row of equally wide tabs, one of them selected: at first the first.
class TabBar : public Control {
public:
    TabBar(Theme& theme, std::vector<TabItem> items);

    /// With the item that is selected now.
    Signal<TabItem> changed;

    /// Selects the first item with that action, if there is one.
    void selectAction(const std::string& action);

protected:
    void resized() override;

private:
    void select(std::size_t index);

    std::vector<TabItem> items_;
    std::vector<Button*> tabs_;
};

}  // namespace rt::ui
