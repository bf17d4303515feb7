#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/datas/Chara.h"
#include "game/datas/iconData.h"
#include "runtime/display/QuadBatch.h"

namespace velmor {

/// The sprite catalogue. It draws the whole built-in table once, and afterwards only hands out
/// what shares those textures.
class iconManager {
public:
    iconManager(MainView& root, int pixelsPerDot);

    /// The entry strings of the built-in table, in order.
    static std::vector<std::string_view> builtInEntries();

    /// Adds the entry's thumbnail and, when it has motions, its record.
    void registData(std::string_view entry);

    /// Draws a text of `w` by `h` palette characters, which runs column after column.
    static rt::Bitmap getPixels(std::string_view pixels, int w, int h, int dot = 1,
                                bool flipX = false, bool flipY = false, int shiftX = 0,
                                int shiftY = 0, unsigned alphaLevel = 10);

    /// A new actor showing its first motion, stopped. A name that the table lacks gives one
    /// without a picture.
    std::unique_ptr<Chara> getChara(Key name, Cell cell = {}, ActorOwner* owner = nullptr) const;

    /// The entry's thumbnail; empty for a name that the table lacks.
    rt::Texture getTexture(Key name) const { return atlasThumbnail.getTexture(name); }
    /// The entry's thumbnail; null for a name that the table lacks.
    const rt::Bitmap* getBitmap(Key name) const;
    /// Null for a still entry.
    const iconData* getRecord(Key name) const;

    /// The thumbnail repeated over `w` by `h` stage pixels, at steps given in art pixels. The last
    /// tiles are not cut.
    std::unique_ptr<rt::QuadBatch> getTilePattern(Key name, int w, int h, int stepX,
                                                  int stepY) const;

    /// For debugging: lays the thumbnail atlas over the root.
    void dispThumbnailTexture();

private:
    void resolveClipFrames(iconData& record) const;

    MainView& m;
    int dotSize;
    std::vector<std::string_view> rawData;
    std::vector<rt::NamedBitmap> bmpThumbnail;
    std::vector<iconData> data;
    rt::TextureAtlas atlasThumbnail;
};

}  // namespace velmor
