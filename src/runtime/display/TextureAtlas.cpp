/*
 * Packs bitmaps into one sheet and records each region by name, so that a lookup hands out the
 * shared sheet with a rectangle and copies no pixels.
 */
#include "runtime/display/TextureAtlas.h"

#include "runtime/display/MaxRects.h"

namespace rt {

TextureAtlas::TextureAtlas(std::span<const NamedBitmap> bitmaps, Size size, int padding) {
    Bitmap sheet(size.width, size.height);
    MaxRects packer(size, padding);
    for (const auto& [name, bitmap] : bitmaps) {
        const auto region = packer.place({bitmap.width(), bitmap.height()});
        if (!region) continue;
        sheet.copy(bitmap, region->x, region->y);
        // When a name comes twice, the first region stays.
        regions_.emplace(name, *region);
    }
    sheet_ = std::make_shared<const Bitmap>(std::move(sheet));
}

Texture TextureAtlas::getTexture(std::string_view name) const {
    const auto found = regions_.find(name);
    return found == regions_.end() ? Texture{} : Texture{sheet_, found->second};
}

}  // namespace rt
