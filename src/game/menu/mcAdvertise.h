#pragma once

#include "runtime/display/Container.h"
#include "runtime/time/Timer.h"

namespace velmor {

class main;

/// The backdrop of the rectangle ad, with a close button that works after three seconds. It lies
/// on the overlay, so it is drawn in screen pixels.
class mcAdvertise : public rt::Container {
public:
    explicit mcAdvertise(main& document);

    rt::DisplayObject* button = nullptr;

    /// Makes it deaf and stops its timer.
    void remove();

private:
    void drawArt(rt::Size size);
    void eTouch(rt::Touch touch);

    main& m;
    rt::Timer t;
    rt::Lifetime listening_;
};

}  // namespace velmor
