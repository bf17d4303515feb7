/*
 * Gives SDL objects owning handles and lets SDL work with the runtime's bitmaps. The pixel format,
 * the pitch and the surface have to agree on how a pixel is laid out, so a change to one affects
 * the others.
 */
#pragma once

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "runtime/Handle.h"
#include "runtime/display/Bitmap.h"

namespace host {

using RendererHandle = rt::Handle<SDL_Renderer, SDL_DestroyRenderer>;
using SurfaceHandle = rt::Handle<SDL_Surface, SDL_FreeSurface>;
using TextureHandle = rt::Handle<SDL_Texture, SDL_DestroyTexture>;
using WindowHandle = rt::Handle<SDL_Window, SDL_DestroyWindow>;

/// The layout of `rt::Argb`.
inline constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;

/// A failure together with SDL's reason for it.
struct SdlError : std::runtime_error {
    // Throw it right after the failing call, as a later SDL call may replace the message.
    explicit SdlError(const std::string& what) : runtime_error(what + ": " + SDL_GetError()) {}
};

// The bytes from one row to the next, with no padding between rows.
inline int pitchOf(const rt::Bitmap& bitmap) {
    return bitmap.width() * static_cast<int>(sizeof(rt::Argb));
}

/// A surface on the bitmap's own pixels.
inline SurfaceHandle surfaceOn(rt::Bitmap& bitmap) {
    // SDL does not copy these pixels or free them, so the bitmap must outlive the surface and keep
    // its storage in place.
    return SurfaceHandle(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels().data(), bitmap.width(),
                                                            bitmap.height(), 32, pitchOf(bitmap),
                                                            kPixelFormat));
}

}  // namespace host
