/*
 * Measures and steers a program from outside: colours come from the X root window, polled until
 * they change, while clicks and hiding go through xdotool.
 */
#include "Desktop.h"

#include <X11/Xutil.h>

#include <chrono>
#include <thread>

#include "Process.h"
#include "runtime/Handle.h"

namespace bench::desktop {
namespace {

using namespace std::chrono_literals;

// XDestroyImage is a macro in Xutil.h, so the handle needs a real function as its deleter.
void destroyImage(XImage* image) {
    XDestroyImage(image);
}

/// Kept open, because the server resets itself when its last client leaves.
Display* display() {
    // Opened on the first call only; if that fails, later calls find the empty handle and throw as
    // well.
    static const rt::Handle<Display, XCloseDisplay> connection(XOpenDisplay(nullptr));
    if (!connection) throw std::runtime_error("no X display");
    return connection.get();
}

int pixels(double units) {
    return static_cast<int>(units * kScale);
}

}  // namespace

rt::Rgb colorAt(rt::Point point) {
    const rt::Handle<XImage, destroyImage> image(XGetImage(display(), DefaultRootWindow(display()),
                                                           pixels(point.x), pixels(point.y), 1, 1,
                                                           AllPlanes, ZPixmap));
    // The mask drops whatever lies above the 24 colour bits, so black compares equal to 0 in
    // awaitLit.
    return XGetPixel(image.get(), 0, 0) & 0xFFFFFF;
}

void awaitLit(rt::Point point, bool lit) {
    const auto limit = std::chrono::steady_clock::now() + 30s;
    // The picture is tested before the clock, so a point that is already right returns at once.
    while ((colorAt(point) != 0) != lit) {
        if (std::chrono::steady_clock::now() > limit) {
            throw std::runtime_error("the window does not show what it should");
        }
        std::this_thread::sleep_for(1ms);
    }
}

void click(rt::Point point) {
    Process::run({"xdotool", "mousemove", std::to_string(pixels(point.x)),
                  std::to_string(pixels(point.y)), "click", "1"});
}

void hideWindow(const std::string& title) {
    Process::run({"xdotool", "search", "--onlyvisible", "--name", title, "windowunmap", "--sync"});
}

}  // namespace bench::desktop
