#pragma once

#include <memory>

#include "runtime/display/Bitmap.h"

namespace rt {

/// A region of a picture that never changes again. Copies share the pixels; a host may keep a
/// GPU copy for as long as any of them lives.
struct Texture {
    std::shared_ptr<const Bitmap> sheet;
    PixelRect region;

    static Texture fromBitmap(Bitmap bitmap) {
        const PixelRect whole{0, 0, bitmap.width(), bitmap.height()};
        return {std::make_shared<const Bitmap>(std::move(bitmap)), whole};
    }

    int width() const { return region.width; }
    int height() const { return region.height; }
    explicit operator bool() const { return sheet != nullptr; }
};

}  // namespace rt
