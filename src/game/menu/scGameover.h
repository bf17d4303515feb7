#pragma once

#include "runtime/display/Container.h"

namespace velmor {

class MainView;

/// The result of a lost run, with TITLE, CONTINUE and a share post.
class scGameover : public rt::Container {
public:
    explicit scGameover(MainView& root);

    /// Tallies the run and brings the screen up to date; call it before each showing.
    void disp();

private:
    void addBoard(unsigned percent);
    void addItems();
    void unlockPlayCounts();
    void eTouch(rt::Touch touch);
    void choose(double y);
    void continueGame();

    MainView& m;
    rt::Container result_;  ///< What changes from one game over to the next.
    bool isDown = false;    ///< The touch under way began on the board.
};

}  // namespace velmor
