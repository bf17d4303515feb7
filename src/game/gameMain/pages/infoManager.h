#pragma once

#include <memory>

#include "game/gameMain/pages/pageTexts.h"
#include "runtime/display/Quad.h"

namespace velmor {

class MainView;
class scMain;

/// The info menu and its two pages. They hold the player's touches, but pause nothing.
class infoManager {
public:
    infoManager(MainView& root, scMain& scene) : m(root), p(scene) {}

    std::unique_ptr<rt::Image> bgSelect;  ///< The menu; it has a parent while it is up.
    std::unique_ptr<rt::Image> desc;      ///< The page that is up.
    bool nowShow = false;                 ///< One of the two is up.

    /// Rasterises the menu's art, which would otherwise cost the first floor's build a frame.
    static void prepareArt(MainView& root);

    void init();
    void remove();
    void setTouch(rt::Touch touch);

private:
    void chooseFromMenu(int y);
    void showPage(PageKind kind);
    void removeDesc();

    MainView& m;
    scMain& p;
};

}  // namespace velmor
