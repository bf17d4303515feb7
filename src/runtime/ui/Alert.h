#pragma once

#include <string>
#include <vector>

#include "runtime/ui/PopUp.h"

namespace rt::ui {

/// A message under a title, which only one of its buttons can close.
class Alert : public PopUp {
public:
    Alert(Theme& theme, std::string title, std::string message,
          const std::vector<std::string>& buttons);

    /// With the label of the button.
    Signal<std::string> closed;

private:
    void addButtons(LayoutGroup& content, const std::vector<std::string>& labels);
};

}  // namespace rt::ui
