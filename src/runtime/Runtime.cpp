/*
 * Joins the app's clocks, sound and screen to the host's calls. Time passes through the scheduler
 * and then the tweens, touches reach the screen only while rendering, and discarded objects wait
 * in the shared graveyard until it is cleared.
 */
#include "runtime/Runtime.h"

#include "runtime/codec/Uri.h"

namespace rt {

// Members are built in the order the class declares them, so `graveyard_` and `scheduler` already
// exist when `audio` and `screen` receive them.
Runtime::Runtime(Host& platform, std::uint32_t seed)
    : host(platform),
      random(seed),
      audio(scheduler, platform.audioOutput()),
      screen(platform.screenSize(), graveyard_) {}

std::int64_t Runtime::milliseconds() const {
    return scheduler.now(Scheduler::Track::Real) / std::chrono::milliseconds(1);
}

void Runtime::startRenderer() {
    rendering_ = true;
    scheduler.setRunning(Scheduler::Track::Animation, true);
}

void Runtime::stopRenderer() {
    rendering_ = false;
    scheduler.setRunning(Scheduler::Track::Animation, false);
}

void Runtime::openUrl(const std::string& url) {
    // What an ad page links to comes from outside; another scheme could open a local file, and an
    // address that begins with "-" would be read as an option of the browser's launcher.
    if (!isWebAddress(url)) {
        host.log("not opening " + url + ": only http and https addresses go to the browser");
    } else if (!host.openUrl(url)) {
        host.log("cannot open the browser for " + url);
    }
}

void Runtime::discard(DisplayObject& object) {
    object.removeFromParent();
    discard(Container::disown(object));
}

void Runtime::discardChildren(Container& container) {
    while (!container.children().empty()) discard(*container.children().back());
}

void Runtime::advance(Duration elapsed) {
    // A step of 400 ms counts as 250 ms, and a negative one as zero.
    scheduler.advance(std::clamp(elapsed, Duration{}, kLongestStep));
    clock.updateTweens();
}

Duration Runtime::idleTime() {
    // A host that wakes up to three frames late still stays within `kLongestStep`, so `advance`
    // cuts nothing off.
    constexpr Duration kLongestSleep = kLongestStep - 3 * kFrameTime;
    if (rendering_ && clock.tweening()) return {};
    return std::min(scheduler.untilNextCall().value_or(kLongestSleep), kLongestSleep);
}

void Runtime::touch(TouchPhase phase, Point at) {
    if (rendering_) screen.touch(phase, at);
}

void Runtime::setActive(bool active) {
    // A repeated value ends here, so listeners hear only real changes.
    if (std::exchange(active_, active) == active) return;
    if (!active) screen.cancelTouch();
    (active ? activated : deactivated).emit();
    endEvent();
}

}  // namespace rt
