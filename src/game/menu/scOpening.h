#pragma once

#include "runtime/display/Container.h"
#include "runtime/time/Timer.h"

namespace velmor {

class MainView;

/// The maker's name and logo. While it is shown, its timer takes the root through start-up.
class scOpening : public rt::Container {
public:
    explicit scOpening(MainView& root);

protected:
    void addedToStage() override;

private:
    void addLogo();
    void eTimer();

    MainView& m;
    rt::Timer timer;
};

}  // namespace velmor
