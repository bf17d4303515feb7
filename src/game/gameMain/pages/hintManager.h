#pragma once

#include "game/keys.h"
#include "runtime/display/Container.h"

namespace velmor {

class MainView;
class scMain;

/// The hint paper: a small riddle about the floor's treasure, laid over everything.
class hintManager {
public:
    hintManager(MainView& root, scMain& scene);

    /// The clue of the paper that is carried as an item.
    static constexpr unsigned kCarriedPaper = 99;

    bool visible = false;

    /// `n` is the floor's number. One without a clue gives an empty paper.
    void showHint(unsigned n);
    /// Closes the paper when the point is anywhere near its close button.
    void chkClose(rt::Point at);
    void hideHint();

private:
    void addClue(unsigned n);
    void addHeader();
    /// `offset` is in stage pixels below the middle of the screen.
    void addTxt(int offset, std::string_view text);
    /// `dx` and `dy` are in art pixels from the middle of the screen.
    rt::DisplayObject& addImg(int dx, int dy, Key key, int degrees = 0);

    MainView& m;
    scMain& p;
    rt::Container screen;
    rt::Container* contents;
    rt::Point closePoint_;
};

}  // namespace velmor
