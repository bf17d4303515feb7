/*
 * Starts a private Xvfb server and drives it from outside the game. The server chooses a free
 * display number and writes it to its output, which gives the name for the Xlib connection.
 * Screenshots and requests to close go over that connection, while a click runs xdotool as a
 * client of its own.
 */
#include "host/desktop/VirtualDesktop.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>

#include "runtime/Handle.h"

namespace {

// XDestroyImage is a macro, so it cannot be a template argument itself.
void destroyImage(XImage* image) {
    XDestroyImage(image);
}

}  // namespace

struct VirtualDesktop::Connection {
    rt::Handle<Display, XCloseDisplay> display;
};

VirtualDesktop::VirtualDesktop(rt::Size size)
    : size_(size),
      server_("Xvfb -displayfd 1 -nolisten tcp -noreset -screen 0 " + std::to_string(size.width) +
              "x" + std::to_string(size.height) + "x24"),
      connection_(std::make_unique<Connection>()) {
    // The number counts only once its newline has come, or "12" might be read as "1". A timeout
    // leaves the connection null, just as a failed XOpenDisplay does, so one check covers both.
    if (eventually([this] { return server_.output().ends_with('\n'); })) {
        name_ = ":" + std::to_string(std::stoi(server_.output()));
        connection_->display.reset(XOpenDisplay(name_.c_str()));
    }
    if (!connection_->display) throw std::runtime_error("no X server: " + server_.errors());
}

VirtualDesktop::~VirtualDesktop() = default;

rt::Bitmap VirtualDesktop::screenshot() const {
    Display* display = connection_->display.get();
    const rt::Handle<XImage, destroyImage> image(XGetImage(
        display, DefaultRootWindow(display), 0, 0, size_.width, size_.height, AllPlanes, ZPixmap));
    rt::Bitmap picture(size_.width, size_.height);
    // Takes the rows as 32-bit pixels with no padding between them.
    std::copy_n(reinterpret_cast<const rt::Argb*>(image->data), picture.pixels().size(),
                picture.pixels().begin());
    return picture;
}

void VirtualDesktop::click(rt::Point at) const {
    Process("env DISPLAY=" + name_ + " xdotool mousemove " + std::to_string(int(at.x)) + " " +
            std::to_string(int(at.y)) + " click 1")
        .exitCode();
}

void VirtualDesktop::closeWindows() const {
    Display* display = connection_->display.get();
    Window root = 0, parent = 0, *windows = nullptr;
    unsigned count = 0;
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &windows, &count);
    const rt::Handle<Window, XFree> list(windows);
    for (const Window window : std::span(windows, count)) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] =
            static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
        XSendEvent(display, window, False, NoEventMask, &event);
    }
    // A window may be gone by the time its turn comes.
    const auto previous = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    // XSendEvent only queues a request, so its error comes later. XSync fetches it while the
    // silent handler is still in place.
    XSync(display, False);
    XSetErrorHandler(previous);
}
