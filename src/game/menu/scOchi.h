#pragma once

#include "runtime/display/Container.h"

namespace velmor {

class MainView;

/// The fall ("ochi") through a hole. It borrows the hero's body and drops it, head first, as soon
/// as it is made.
class scOchi : public rt::Container {
public:
    explicit scOchi(MainView& root);

private:
    void endFall();

    MainView& m;
};

}  // namespace velmor
