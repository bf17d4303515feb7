/*
 * Builds the navigator and both its screens at the first showing, and keeps them for later ones.
 */
#include "game/menu/title/scTitle.h"

#include "game/MainView.h"
#include "game/menu/title/scTitle_main.h"
#include "game/menu/title/scTitle_setting.h"
#include "runtime/ui/Navigator.h"

namespace velmor {

void scTitle::addedToStage() {
    if (navi) return;
    navi = &make<rt::ui::StackNavigator>(*m.theme);
    scTitleMain = &navi->addScreen("main", std::make_unique<scTitle_main>(m, *this));
    navi->addScreen("settings", std::make_unique<scTitle_setting>(m, *this));
    // Named last, once the screen is registered under that key.
    navi->setRootScreen("main");
}

}  // namespace velmor
