/*
 * Stacks a header of fixed height above content that takes the remaining room.
 */
#include "runtime/ui/Panel.h"

namespace rt::ui {

Header::Header(Theme& theme) : LayoutGroup(theme), title_(make<Label>(theme, "")) {
    title_.color = colors::kAccent;
    title_.anchors = Anchors::center();
    setSize(0, kControlHeight + 2 * kItemMargin);
}

Panel::Panel(Theme& theme)
    : Screen(theme), content(make<LayoutGroup>(theme)), header(make<Header>(theme)) {
    header.anchors = {.top = 0, .right = 0, .left = 0};
    // Following the header puts the content in the second pass of `arrange`, after the header is
    // placed.
    content.anchors = {.top = Anchor(0, &header), .right = 0, .bottom = 0, .left = 0};
}

}  // namespace rt::ui
