#pragma once

#include "game/keys.h"
#include "runtime/display/Container.h"
#include "runtime/text/TextField.h"
#include "runtime/time/Timer.h"

namespace velmor {

class MainView;

/// The happy ending, with the result of the run, TITLE and a share post.
class scEnding : public rt::Container {
public:
    explicit scEnding(MainView& root);

    /// Tallies the run and sets the couple bobbing; call it before each showing.
    void disp();
    void endDisp() { timer.stop(); }

private:
    void addFigure(Key entry, double offsetX);
    void addChoices();
    void unlockAchievements(unsigned percent);
    void bob();

    MainView& m;
    rt::Timer timer;
    rt::Container couple_;
    rt::TextField* txtFloor_ = nullptr;
    rt::TextField* txtPercent_ = nullptr;
    int addY = 5;  ///< The couple's next step down.
};

}  // namespace velmor
