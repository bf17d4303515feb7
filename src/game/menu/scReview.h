#pragma once

#include "runtime/display/Container.h"

namespace velmor {

class MainView;

/// Asks for a review in the store, and offers the warrior mask for it.
class scReview : public rt::Container {
public:
    explicit scReview(MainView& root);

private:
    void eTouch(rt::Touch touch);
    void accept();

    MainView& m;
};

}  // namespace velmor
