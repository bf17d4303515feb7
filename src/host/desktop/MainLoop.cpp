/*
 * Runs the program in turns: time passes, waiting events are handled, a changed picture is shown,
 * ended browser processes are collected, and the loop sleeps. Event handling tells drawing through
 * `damaged_` that the picture must be shown again even without a new frame.
 */
#include "host/desktop/MainLoop.h"

#include <thread>
#include <utility>

namespace host {
namespace {

/// A little under a frame, so that vsync sets the pace where there is one.
constexpr std::chrono::milliseconds kShortestTurn(16);

}  // namespace

void MainLoop::run() {
    while (!closed_) {
        passTime();
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
        draw();
        host_.browser.collect();
        if (!closed_) sleep();
    }
}

void MainLoop::passTime() {
    const Clock::time_point now = Clock::now();
    // `exchange` yields the start of the last turn while storing this one, so the time slept
    // counts as well.
    runtime_.advance(now - std::exchange(turnBegan_, now));
}

void MainLoop::handle(const SDL_Event& event) {
    if (const auto touch = pointer_.translate(event)) runtime_.touch(touch->phase, touch->at);
    switch (event.type) {
        case SDL_QUIT:
            closed_ = true;
            break;
        case SDL_WINDOWEVENT:
            handle(event.window);
            break;
        case SDL_RENDER_DEVICE_RESET:
        case SDL_RENDER_TARGETS_RESET:
            host_.window.forgetTextures();
            damaged_ = true;
            break;
    }
}

void MainLoop::handle(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            runtime_.setActive(false);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            runtime_.setActive(true);
            [[fallthrough]];
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            damaged_ = true;
            break;
    }
}

void MainLoop::draw() {
    const bool changed = runtime_.nextFrame() != nullptr;
    // The flag comes first so that it is cleared even when the frame has changed; otherwise the
    // next turn would show the same picture again.
    if (std::exchange(damaged_, false) || changed) host_.window.show(runtime_.screen.frame());
}

void MainLoop::sleep() {
    std::this_thread::sleep_until(turnBegan_ + kShortestTurn);
    const auto idle = turnBegan_ + runtime_.idleTime() - Clock::now();
    const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(idle).count();
    // The null event leaves the input in the queue for `run` to poll. With an idle time of 50 ms
    // and a turn of 16, up to 34 remain to wait.
    if (milliseconds > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(milliseconds));
}

}  // namespace host
