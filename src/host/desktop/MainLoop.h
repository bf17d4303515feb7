#pragma once

#include <chrono>

#include "host/desktop/DesktopHost.h"
#include "host/desktop/Pointer.h"
#include "runtime/Runtime.h"

namespace host {

/// Feeds the runtime time and input and shows its frames. It sleeps until something is due or the
/// player acts, and draws only what has changed.
class MainLoop {
public:
    MainLoop(DesktopHost& host, rt::Runtime& runtime) : host_(host), runtime_(runtime) {}

    /// Returns when the window is closed.
    void run();

private:
    using Clock = std::chrono::steady_clock;

    void passTime();
    void handle(const SDL_Event& event);
    void handle(const SDL_WindowEvent& event);
    void draw();
    void sleep();

    DesktopHost& host_;
    rt::Runtime& runtime_;
    Pointer pointer_;
    Clock::time_point turnBegan_ = Clock::now();
    bool damaged_ = false;  ///< The window has lost its picture.
    bool closed_ = false;
};

}  // namespace host
