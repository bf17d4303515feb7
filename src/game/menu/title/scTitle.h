#pragma once

#include "runtime/display/Container.h"

namespace rt::ui {
class StackNavigator;
}

namespace velmor {

class MainView;
class scTitle_main;

/// The title: a navigator over the main screen and the settings panel.
class scTitle : public rt::Container {
public:
    explicit scTitle(MainView& root) : m(root) {}

    // Both are null until the title is first shown.
    rt::ui::StackNavigator* navi = nullptr;
    scTitle_main* scTitleMain = nullptr;

    bool isSelected = false;  ///< NEW GAME has been taken.

protected:
    void addedToStage() override;

private:
    MainView& m;
};

}  // namespace velmor
