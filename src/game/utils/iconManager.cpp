/*
 * Turns the built-in sprite table into bitmaps and textures at construction, and later builds
 * actors and tile batches from them. Each entry is parsed, its thumbnail is drawn and, if it has
 * motions, its frames are packed into an atlas of their own, from which the clip frames take their
 * textures. The atlas of thumbnails is packed last. Parsing uses the root's `cgi` and the clip
 * frames use its `snd`, so both must be ready before this object is made.
 */
#include "game/utils/iconManager.h"

#include <ranges>

#include "game/MainView.h"
#include "game/uiUtility.h"
#include "game/utils/SpriteEntry.h"
#include "game/utils/atlasLayout.h"
#include "game/utils/sndManager.h"
#include "runtime/Assets.h"

namespace velmor {
namespace {

/// One picture for each distinct frame name.
std::vector<rt::NamedBitmap> drawFrames(const SpriteEntry& entry, int dot) {
    std::vector<rt::NamedBitmap> drawn;
    for (const MotionData& motion : entry.motions) {
        for (const FrameData& frame : motion.frame) {
            std::string name = frame.frameName();
            // Frames are looked up in the atlas by name, so a repeated name can share the first
            // picture.
            if (std::ranges::count(drawn, name, &rt::NamedBitmap::name)) continue;
            // Tenths, cut off and not rounded: an alpha of 0.55 gives level 5.
            const auto level = static_cast<unsigned>(frame.alpha * 10);
            drawn.push_back({std::move(name),
                             iconManager::getPixels(entry.pattern(frame.pattern), entry.width,
                                                    entry.height, dot, frame.frip, frame.updown,
                                                    frame.adjX, frame.adjY, level)});
        }
    }
    return drawn;
}

}  // namespace

iconManager::iconManager(MainView& root, int pixelsPerDot)
    : m(root), dotSize(pixelsPerDot), rawData(builtInEntries()) {
    for (const std::string_view entry : rawData) registData(entry);
    // Packed from what the loop has gathered. A later `registData` adds a bitmap, but the
    // thumbnail does not get into this atlas.
    atlasThumbnail = rt::TextureAtlas(bmpThumbnail, kThumbnailAtlas.size, kThumbnailAtlas.padding);
    m.initPhase = 2;
}

std::vector<std::string_view> iconManager::builtInEntries() {
    const std::string_view table = rt::findAsset("sprites.txt").value();
    std::vector<std::string_view> entries;
    for (const auto line : std::views::split(table, '\n')) {
        // The newline at the end of a text leaves an empty last piece, which must not become an
        // entry.
        if (!line.empty()) entries.emplace_back(line.begin(), line.end());
    }
    return entries;
}

void iconManager::registData(std::string_view text) {
    SpriteEntry entry = readSpriteEntry(text, *m.cgi);
    bmpThumbnail.push_back(
        {entry.name, getPixels(entry.thumbnail, entry.width, entry.height, dotSize)});
    // A still entry stops here and has no record, which is how `getChara` knows to show its
    // thumbnail.
    if (entry.motions.empty()) return;

    const auto frames = drawFrames(entry, dotSize);
    const AtlasLayout atlas = motionAtlas(static_cast<int>(frames.size()),
                                          {entry.width * dotSize, entry.height * dotSize});
    // The motions are moved away here, so the frames have to be drawn before this step.
    data.push_back({entry.name, std::move(entry.motions),
                    rt::TextureAtlas(frames, atlas.size, atlas.padding), entry.width,
                    entry.height});
    resolveClipFrames(data.back());
}

void iconManager::resolveClipFrames(iconData& record) const {
    const auto& table = m.snd->snd;
    for (MotionData& motion : record.motion) {
        for (const FrameData& frame : motion.frame) {
            // The clip frames keep this pointer. Elements of a map stay in place when others are
            // added, so it holds until the sound itself is erased.
            const rt::Sound* sound = table.contains(frame.se) ? &table.at(frame.se) : nullptr;
            // A frame's duration becomes repetition: a `cnt` of 3 fills three steps of the clip in
            // a row.
            motion.clipFrames.insert(motion.clipFrames.end(), frame.cnt,
                                     {record.atlas.getTexture(frame.frameName()), sound});
        }
    }
}

rt::Bitmap iconManager::getPixels(std::string_view pixels, int w, int h, int dot, bool flipX,
                                  bool flipY, int shiftX, int shiftY, unsigned alphaLevel) {
    rt::Bitmap bitmap(w * dot, h * dot);
    for (int column = 0; column < w; ++column) {
        for (int row = 0; row < h; ++row) {
            // On a text that has run out, `substr` gives an empty view and nothing is removed, so
            // a short text is never read past its end.
            const std::string_view character = pixels.substr(0, 1);
            pixels.remove_prefix(character.size());
            if (character == "0") continue;
            // The shift follows the mirroring and is not mirrored itself: with `w` 8 and `shiftX`
            // 1, column 1 flips to 6 and lands on 7.
            const int x = (flipX ? w - 1 - column : column) + shiftX;
            const int y = (flipY ? h - 1 - row : row) + shiftY;
            bitmap.fillRect({x * dot, y * dot, dot, dot},
                            uiUtility::getColor(character, true, alphaLevel));
        }
    }
    return bitmap;
}

std::unique_ptr<Chara> iconManager::getChara(Key name, Cell cell, ActorOwner* owner) const {
    auto chara = std::make_unique<Chara>(name, m, owner);
    if (const iconData* record = getRecord(name)) {
        chara->pixelX = record->pixelX;
        chara->pixelY = record->pixelY;
        for (const MotionData& motion : record->motion) {
            auto clip = std::make_unique<rt::MotionClip>(m.runtime, motion.clipFrames, motion.fps);
            clip->name = motion.Name;
            chara->addMotion(std::move(clip), motion.loop);
        }
    } else {
        const rt::Texture thumbnail = getTexture(name);
        chara->make<rt::Image>(thumbnail);
        chara->img = true;
        // Textures are measured in stage pixels, actors in art pixels: a width of 24 at a dot size
        // of 3 gives 8.
        chara->pixelX = thumbnail.width() / dotSize;
        chara->pixelY = thumbnail.height() / dotSize;
    }
    chara->moveTo(cell);
    return chara;
}

const rt::Bitmap* iconManager::getBitmap(Key name) const {
    const auto found = std::ranges::find(bmpThumbnail, name, &rt::NamedBitmap::name);
    return found == bmpThumbnail.end() ? nullptr : &found->bitmap;
}

// The pointer leads into a vector that `registData` extends, so it must not be kept across a
// registration. Of two entries with one name, the first is found.
const iconData* iconManager::getRecord(Key name) const {
    const auto found = std::ranges::find(data, name, &iconData::iconName);
    return found == data.end() ? nullptr : &*found;
}

std::unique_ptr<rt::QuadBatch> iconManager::getTilePattern(Key name, int w, int h, int stepX,
                                                           int stepY) const {
    auto batch = std::make_unique<rt::QuadBatch>();
    rt::Image tile(getTexture(name));
    // Both steps must be above zero, or the loops do not end. With a dot size of 3, a `stepX` of 8
    // and a `w` of 100, columns start at 0, 24, 48, 72 and 96.
    for (tile.x = 0; tile.x < w; tile.x += stepX * dotSize) {
        for (tile.y = 0; tile.y < h; tile.y += stepY * dotSize) batch->addQuad(tile);
    }
    return batch;
}

void iconManager::dispThumbnailTexture() {
    m.add(uiUtility::createQuad(512, 512, 0, 0, 0x004400));
    auto& sheet = m.make<rt::Image>(atlasThumbnail.wholeSheet());
    sheet.scaleX = sheet.scaleY = 0.25;
}

}  // namespace velmor
