#pragma once

#include "runtime/ui/Panel.h"

namespace velmor {

class MainView;
class scTitle;

/// The settings panel. The game has no settings for players, so nothing leads here.
class scTitle_setting : public rt::ui::Panel {
public:
    scTitle_setting(MainView& root, scTitle& title);

private:
    void eBack();

    scTitle& p;
};

}  // namespace velmor
