#pragma once

#include "runtime/text/TextField.h"
#include "runtime/ui/LayoutGroup.h"

namespace velmor {

class MainView;
class scTitle;

/// The logo over a board with the game's cast, NEW GAME and the achievements button.
class scTitle_main : public rt::ui::Screen {
public:
    scTitle_main(MainView& root, scTitle& title);

    rt::TextField* txtSize = nullptr;  ///< Shows the stage's size in debug mode.

    /// Makes NEW GAME white, and ready to be taken again.
    void initTextColor();

private:
    void addTableau();
    void addItemStrip();
    void addTitleArt();
    void eTouchStart(rt::Touch touch);
    void eTouch(rt::Touch touch);

    MainView& m;
    scTitle& p;
    rt::TextField* txtNewGame = nullptr;
};

}  // namespace velmor
