/*
 * Opens the game's window with its renderer and shows finished frames in it. The video system
 * starts first, then the size is chosen, the window is made hidden, and the renderer and painter
 * are built on it. Only when the logical size and the icon are set is the window shown. From then
 * on each frame is painted and presented.
 */
#include "host/desktop/Window.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "game/ScreenFit.h"
#include "runtime/Assets.h"

namespace host {
namespace {

constexpr const char* kTitle = "Velmor";

/// Without a display SDL falls back on a driver that shows nothing, where it should fail.
bool fellBackOnBlindDriver() {
    // Call this after SDL_Init has succeeded, because SDL has no driver name before that, and a
    // null pointer must not become a string_view.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // Someone who names a driver through the hint gets it, even a blind one.
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

rt::Size wantedSize(const Options& options) {
    // A given size goes before both desktop measures.
    if (options.size) return *options.size;
    SDL_Rect desktop{};
    (options.fullscreen ? SDL_GetDisplayBounds : SDL_GetDisplayUsableBounds)(0, &desktop);
    const rt::Size size{desktop.w, desktop.h};
    return options.fullscreen ? size : defaultWindowSize(size);
}

void setIcon(SDL_Window* window) {
    const std::string_view svg = rt::findAsset("icon/velmor.svg").value();
    const SurfaceHandle icon(
        IMG_LoadTyped_RW(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), 1, "SVG"));
    // SDL makes its own copy of the icon, so the surface may go at the end of this function.
    SDL_SetWindowIcon(window, icon.get());
}

WindowHandle openWindow(const Options& options) {
    const auto [width, height] = wantedSize(options);
    // Hidden at first, because making the renderer may replace the window.
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    // This kind of fullscreen keeps the desktop's video mode instead of switching to the window's
    // size.
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    WindowHandle window(SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         width, height, flags));
    if (!window) throw SdlError("cannot open a window");
    return window;
}

RendererHandle makeRenderer(SDL_Window* window) {
    RendererHandle renderer(
        SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE));
    if (!renderer) throw SdlError("cannot draw in the window");
    return renderer;
}

}  // namespace

// The scale is the largest at which the stage fits below a title bar. For a 320x480 stage on a
// 1920x1080 desktop it is min(6, 1032 / 480) = 2.15.
rt::Size defaultWindowSize(rt::Size desktop) {
    constexpr int kRoomForTitleBar = 48;
    constexpr double kNearlyAsLarge = 0.85;
    const auto [width, height] = velmor::kStageSize;
    double scale =
        std::min(1.0 * desktop.width / width, 1.0 * (desktop.height - kRoomForTitleBar) / height);
    // A whole scale is taken if it keeps at least 85 % of the size: 2.15 becomes 2, and the window
    // 640x960. On a desktop 900 high, 1.775 stays, as 1 is less than 1.51, and the window is
    // 568x852.
    if (std::floor(scale) >= scale * kNearlyAsLarge) scale = std::floor(scale);
    // The scale never goes below 0.5, even on a tiny or unmeasured desktop. Working with half the
    // width keeps the width even, so that a 2:3 stage gets an exact height.
    const int half = static_cast<int>(std::max(scale, 0.5) * width / 2);
    return {2 * half, 2 * half * height / width};
}

Window::Video::Video() {
    // The hints come before SDL_Init because SDL reads some of them while it starts.
    SDL_SetHint(SDL_HINT_APP_NAME, kTitle);
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw SdlError("no display");
    if (fellBackOnBlindDriver()) {
        // A constructor that throws gets no destructor call, so SDL is shut down by hand here.
        SDL_Quit();
        throw std::runtime_error("no display: the game needs an X11 or Wayland desktop");
    }
    // SDL may turn text input on along with video, and a game without typing has no use for it.
    SDL_StopTextInput();
}

Window::Window(const Options& options)
    : window_(openWindow(options)), renderer_(makeRenderer(window_.get())), painter_(*renderer_) {
    // This is in pixels, which on a high-density display are more than the window's own units.
    SDL_GetRendererOutputSize(renderer_.get(), &size_.width, &size_.height);
    // On a wide monitor the phone stands in the middle, or its ads would keep to the left edge.
    if (options.fullscreen) size_.width = velmor::ScreenFit(size_).view.width;
    // The app fits itself only once. If the desktop resizes the window anyway, SDL scales.
    SDL_RenderSetLogicalSize(renderer_.get(), size_.width, size_.height);
    setIcon(window_.get());
    SDL_ShowWindow(window_.get());
}

void Window::show(const rt::Frame& frame) {
    painter_.paint(frame);
    SDL_RenderPresent(renderer_.get());
}

}  // namespace host
