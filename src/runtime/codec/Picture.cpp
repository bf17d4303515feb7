/*
 * Lets SDL_image decode the bytes in memory, converts the result to one pixel format and copies it
 * into a `Bitmap`; a failure of either step throws.
 */
#include "runtime/codec/Picture.h"

#include <SDL_image.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace rt {

Bitmap decodePicture(std::string_view bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> decoded(
        IMG_Load_RW(stream, /*freesrc=*/1), SDL_FreeSurface);
    if (!decoded) throw std::runtime_error(std::string("unreadable picture: ") + IMG_GetError());

    // ARGB8888 names the channels of a native 32-bit word from the top byte down, as `Argb` does,
    // so the pixels can be copied unchanged.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> argb(
        SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
    if (!argb) throw std::runtime_error(std::string("unreadable picture: ") + SDL_GetError());

    // Rows of four-byte pixels are never padded.
    Bitmap bitmap(argb->w, argb->h);
    SDL_memcpy(bitmap.pixels().data(), argb->pixels, bitmap.pixels().size_bytes());
    return bitmap;
}

}  // namespace rt
