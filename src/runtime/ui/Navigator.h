#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "runtime/ui/Glide.h"
#include "runtime/ui/LayoutGroup.h"

namespace rt::ui {

/// Stands for a kind of screen: it makes one.
using ScreenClass = std::function<std::unique_ptr<Screen>(Theme&)>;

/// Shows one of its screens at a time, at its own size, which starts as the stage's. It keeps
/// every screen that it has been given or has made.
class Navigator : public Control {
public:
    /// How long a change of screen slides; 0 for at once. No touch is taken meanwhile.
    double slideSeconds = 0.4;
    Signal<> changed;

    /// Each id is given once.
    template <std::derived_from<Screen> T>
    T& addScreen(const std::string& id, std::unique_ptr<T> screen) {
        T& result = *screen;
        entries_[id].screen = std::move(screen);
        return result;
    }
    /// The screen is made when it is first shown.
    void addScreen(const std::string& id, ScreenClass kind) { entries_[id].kind = std::move(kind); }

    /// Empty before the first screen is shown.
    std::string activeScreenId() const { return history_.empty() ? "" : history_.back(); }
    Screen* activeScreen() const { return active_; }

protected:
    explicit Navigator(Theme& theme);

    /// Shows the last screen of `history`: from the left when the way there is shorter than the
    /// present one, else from the right. Does nothing for an id that was never added.
    void go(std::vector<std::string> history);
    const std::vector<std::string>& history() const { return history_; }

    void resized() override;

private:
    struct Entry {
        ScreenClass kind;
        std::unique_ptr<Screen> screen;
    };

    void slideIn(Screen& screen, int side);
    void placeScreens();

    std::map<std::string, Entry> entries_;
    std::vector<std::string> history_;
    Screen* active_ = nullptr;
    Screen* leaving_ = nullptr;
    int side_ = 1;    ///< Where the active screen comes from: 1 is the right, -1 the left.
    Glide distance_;  ///< What it has still to go, in widths.
};

/// Screens piled on a root: a pushed one slides in leftwards, a popped one away to the right.
class StackNavigator : public Navigator {
public:
    explicit StackNavigator(Theme& theme) : Navigator(theme) {}

    void setRootScreen(const std::string& id) { go({id}); }
    void pushScreen(const std::string& id);
    /// The root stays.
    void popScreen();
};

/// Screens in any order. Showing one that lies on the way to the present one goes back to it.
class ScreenNavigator : public Navigator {
public:
    explicit ScreenNavigator(Theme& theme) : Navigator(theme) {}

    void showScreen(const std::string& id);
};

}  // namespace rt::ui
