/*
 * Takes its size from the dialog layer on construction, not in `open`, so that contents can be
 * measured against it beforehand, as `PickerList` does.
 */
#include "runtime/ui/PopUp.h"

#include "runtime/Runtime.h"

namespace rt::ui {

PopUp::PopUp(Theme& theme) : LayoutGroup(theme) {
    const Size stage = theme.runtime.screen.dialogs.size;
    setSize(stage.width, stage.height);
    auto veil = std::make_unique<Quad>(0, 0, colors::kNight);
    veil->setAlpha(0.6);
    setBackground(std::move(veil));
}

void PopUp::open() {
    theme_.runtime.screen.dialogs.addChild(*this);
}

void PopUp::close() {
    theme_.runtime.discard(*this);
}

}  // namespace rt::ui
