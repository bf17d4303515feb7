#pragma once

#include "host/desktop/Options.h"
#include "host/sdl/Painter.h"

namespace host {

/// The size of a window that was given none: the stage's shape, as large as the desktop allows,
/// or a whole multiple of the stage where that is nearly as large.
rt::Size defaultWindowSize(rt::Size desktop);

/// The window that stands for the phone's screen. SDL reports the mouse in the pixels of `size`.
class Window {
public:
    /// Throws when there is no display.
    explicit Window(const Options& options);

    rt::Size size() const { return size_; }
    void show(const rt::Frame& frame);
    void forgetTextures() { painter_.forgetTextures(); }

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        ~Video() { SDL_Quit(); }
    };

    Video video_;
    WindowHandle window_;
    RendererHandle renderer_;
    Painter painter_;
    rt::Size size_;
};

}  // namespace host
