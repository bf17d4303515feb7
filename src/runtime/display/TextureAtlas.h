#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "runtime/display/Texture.h"

namespace rt {

struct NamedBitmap {
    std::string name;
    Bitmap bitmap;
};

/// Named pictures that share one texture.
class TextureAtlas {
public:
    TextureAtlas() = default;

    /// Places the bitmaps by max-rects with `padding` free pixels around each. One that finds no
    /// room is left out.
    TextureAtlas(std::span<const NamedBitmap> bitmaps, Size size, int padding);

    /// An empty texture for a name that the atlas does not hold.
    Texture getTexture(std::string_view name) const;
    Texture wholeSheet() const { return {sheet_, {0, 0, sheet_->width(), sheet_->height()}}; }

private:
    std::shared_ptr<const Bitmap> sheet_;
    std::map<std::string, PixelRect, std::less<>> regions_;
};

}  // namespace rt
