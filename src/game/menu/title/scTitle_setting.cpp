/*
 * Shows an empty settings panel whose only control is a BACK button in the header, which returns
 * to the title page.
 */
#include "game/menu/title/scTitle_setting.h"

#include "game/menu/screenParts.h"
#include "game/menu/title/scTitle.h"
#include "game/menu/title/scTitle_main.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Navigator.h"

namespace velmor {

scTitle_setting::scTitle_setting(MainView& root, scTitle& title) : Panel(*root.theme), p(title) {
    addPaving(content, root);
    header.setTitle("SETTINGS");
    auto back = std::make_unique<rt::ui::Button>(*root.theme, "BACK", rt::ui::Mark::Back);
    // The button is moved into the header, so the handler is connected through the reference that
    // comes back.
    header.setLeftItem(std::move(back)).triggered.connect(life().bind([this] { eBack(); }));
}

void scTitle_setting::eBack() {
    // Without this reset isSelected could still be set, and NEW GAME would ignore touches after
    // the return.
    p.scTitleMain->initTextColor();
    p.navi->popScreen();
}

}  // namespace velmor
