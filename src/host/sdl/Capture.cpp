#include "host/sdl/Capture.h"

#include <SDL_image.h>

#include "host/sdl/Painter.h"

namespace host {

rt::Bitmap capture(rt::Screen& screen) {
    screen.compose();
    return capture(screen.frame(), screen.overlay.size);
}

rt::Bitmap capture(const rt::Frame& frame, rt::Size screenSize) {
    rt::Bitmap picture(screenSize.width, screenSize.height);
    const SurfaceHandle surface = surfaceOn(picture);
    const RendererHandle renderer(SDL_CreateSoftwareRenderer(surface.get()));
    if (!renderer) throw SdlError("cannot draw a picture");
    Painter(*renderer).paint(frame);
    SDL_RenderFlush(renderer.get());
    // Blending leaves rounding errors in the opacity, which a window ignores.
    for (rt::Argb& pixel : picture.pixels()) pixel |= 0xFF000000;
    return picture;
}

void savePng(rt::Bitmap picture, const std::filesystem::path& file) {
    if (IMG_SavePNG(surfaceOn(picture).get(), file.c_str()) != 0) {
        throw SdlError("cannot write " + file.string());
    }
}

}  // namespace host
