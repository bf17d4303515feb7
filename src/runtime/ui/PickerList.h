#pragma once

#include <string>
#include <vector>

#include "runtime/ui/Button.h"
#include "runtime/ui/List.h"

namespace rt::ui {

/// A button that shows the selected text, or the prompt while there is none, and pops up a list
/// to pick from. A touch beside that list closes it.
class PickerList : public Button {
public:
    PickerList(Theme& theme, std::vector<std::string> items, std::string prompt);

    Signal<> changed;

    int selectedIndex() const { return selected_; }
    /// An index without an item selects nothing.
    void setSelectedIndex(int index);

private:
    void openList();
    std::unique_ptr<List> makeList(double room) const;

    std::vector<std::string> items_;
    std::string prompt_;
    int selected_ = List::kNone;
};

}  // namespace rt::ui
