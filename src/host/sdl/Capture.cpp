#include "host/sdl/Capture.h"

#include <SDL_image.h>

#include <cstdio>

#include "host/sdl/Painter.h"

namespace host {
namespace {

void closeFile(std::FILE* file) {
    std::fclose(file);
}

}  // namespace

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
    // The encoder does not notice a write that fails, so the stream is asked.
    const rt::Handle<std::FILE, closeFile> out(std::fopen(file.c_str(), "wb"));
    const bool written =
        out &&
        IMG_SavePNG_RW(surfaceOn(picture).get(), SDL_RWFromFP(out.get(), SDL_FALSE), 1) == 0 &&
        std::fflush(out.get()) == 0 && !std::ferror(out.get());
    if (!written) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace host
