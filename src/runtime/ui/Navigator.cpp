/*
 * Switches between screens kept by id and slides the new one in beside the old. `go` finds or
 * makes the screen and replaces the history, `slideIn` swaps the active screen, and `distance_`
 * calls `placeScreens` at each step until it reaches 0, where the old screen is removed.
 */
#include "runtime/ui/Navigator.h"

#include <cmath>
#include <utility>

#include "runtime/Runtime.h"

namespace rt::ui {

Navigator::Navigator(Theme& theme)
    : Control(theme), distance_(theme.runtime.scheduler, [this] { placeScreens(); }) {
    const Size stage = theme.runtime.screen.stage.size;
    setSize(stage.width, stage.height);
}

void Navigator::go(std::vector<std::string> history) {
    const auto found = entries_.find(history.back());
    if (found == entries_.end()) return;
    Entry& entry = found->second;
    if (!entry.screen) entry.screen = entry.kind(theme_);

    // Must be worked out before `history_` is replaced; equal lengths count as forward.
    const int side = history.size() < history_.size() ? -1 : 1;
    history_ = std::move(history);
    if (entry.screen.get() == active_) return;
    slideIn(*entry.screen, side);
    changed.emit();
}

void Navigator::slideIn(Screen& screen, int side) {
    // Finishes a slide still under way, so its leaving screen is removed before `leaving_` is
    // overwritten.
    distance_.jumpTo(0);
    leaving_ = std::exchange(active_, &screen);
    side_ = side;
    screen.setSize(width(), height());
    addChild(screen);
    distance_.jumpTo(leaving_ && slideSeconds > 0 ? 1 : 0);
    distance_.easeTo(0, slideSeconds);
}

void Navigator::resized() {
    if (active_) active_->setSize(width(), height());
    placeScreens();
}

void Navigator::placeScreens() {
    if (!active_) return;
    const bool sliding = distance_.value() > 0;
    active_->x = side_ * std::round(distance_.value() * width());
    touchable = !sliding;
    clipRect = sliding ? std::optional(bounds()) : std::nullopt;
    if (!leaving_) return;
    // With width 320, side 1 and distance 0.25 the new screen is at 80 and the old one at -240,
    // edge to edge.
    leaving_->x = active_->x - side_ * width();
    if (!sliding) std::exchange(leaving_, nullptr)->removeFromParent();
}

void StackNavigator::pushScreen(const std::string& id) {
    auto pile = history();
    pile.push_back(id);
    go(std::move(pile));
}

void StackNavigator::popScreen() {
    if (history().size() > 1) go({history().begin(), history().end() - 1});
}

void ScreenNavigator::showScreen(const std::string& id) {
    // Keeps what lies before the first `id`: from a, b, c, showing b gives a, b.
    std::vector way(history().begin(), std::ranges::find(history(), id));
    way.push_back(id);
    go(std::move(way));
}

}  // namespace rt::ui
