/*
 * Builds a centred panel with a message above a row of equal buttons, as high as its text needs
 * but no higher than the pop-up.
 */
#include "runtime/ui/Alert.h"

#include "runtime/ui/Button.h"
#include "runtime/ui/Panel.h"

namespace rt::ui {
namespace {

constexpr int kWidth = 272;
constexpr int kMargin = 2 * kPadding;
constexpr int kInnerWidth = kWidth - 2 * kMargin;

}  // namespace

Alert::Alert(Theme& theme, std::string title, std::string message,
             const std::vector<std::string>& buttons)
    : PopUp(theme) {
    auto& panel = make<Panel>(theme);
    panel.anchors = Anchors::center();
    panel.header.setTitle(std::move(title));
    auto& text = panel.content.make<Label>(theme, std::move(message), kInnerWidth);
    text.anchors = {.top = kMargin, .centerX = true};
    addButtons(panel.content, buttons);

    // However long the message is, the buttons stay on the screen.
    const double footer = kMargin + (buttons.empty() ? 0 : kControlHeight + kMargin);
    const double wanted = panel.header.height() + kMargin + text.height() + footer;
    panel.setSize(kWidth, std::min(wanted, height()));
    // The text gives up just what the panel lacks: 500 wanted in 400 takes 100 off it, and a panel
    // that fits takes nothing.
    text.setSize(text.width(), text.height() - (wanted - panel.height()));
}

void Alert::addButtons(LayoutGroup& content, const std::vector<std::string>& labels) {
    if (labels.empty()) return;
    // The last button has no gap after it, hence the added padding. Were the padding 6, two
    // buttons would share 248 + 6, a pitch of 127 and a width of 121, and end at 260, the right
    // margin.
    const int pitch = (kInnerWidth + kPadding) / static_cast<int>(labels.size());
    for (int left = kMargin; const std::string& label : labels) {
        auto& button = content.make<Button>(theme_, label);
        button.setSize(pitch - kPadding, kControlHeight);
        button.anchors = {.bottom = kMargin, .left = left};
        // Holds its own copy of the label, as the caller's list need not outlive the constructor.
        button.triggered.connect(life().bind([this, label] {
            close();
            closed.emit(label);
        }));
        left += pitch;
    }
}

}  // namespace rt::ui
