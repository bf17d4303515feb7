#pragma once

#include <vector>

#include "runtime/display/Container.h"
#include "runtime/text/TextField.h"
#include "runtime/time/Timer.h"

namespace velmor {

class MainView;

/// "GET READY": names the coming floor and shows the lives left.
class scStart : public rt::Container {
public:
    explicit scStart(MainView& root);

    rt::TextField* txtFloor = nullptr;  ///< Null until the screen is first shown.

    /// Call it once the screen is shown. The floor appears after 3 s, and play begins when the
    /// jingle ends.
    void startStage();

protected:
    void addedToStage() override;

private:
    void eTimer();

    MainView& m;
    rt::Timer timer;
    std::vector<rt::DisplayObject*> kel;  ///< The life icons, from the left.
};

}  // namespace velmor
