#pragma once

#include "runtime/ui/LayoutGroup.h"

namespace rt::ui {

/// Lies over the whole app, dims it and takes all its touches.
class PopUp : public LayoutGroup {
public:
    explicit PopUp(Theme& theme);

    /// The pop-up stays with whoever owns it.
    void open();
    /// Frees it too, when a container owns it.
    void close();
};

}  // namespace rt::ui
