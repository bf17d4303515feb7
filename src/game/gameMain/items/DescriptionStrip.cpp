/*
 * Draws a finished card texture for each item while the strip is built, so that showing an item
 * later costs only a map lookup and a texture swap. One art clip serves all the cards, its text
 * field being rewritten before each drawing.
 */
#include "game/gameMain/items/DescriptionStrip.h"

#include "game/MainView.h"
#include "game/gameMain/items/itemDescriptions.h"
#include "game/utils/clipUtility.h"
#include "game/utils/iconManager.h"

namespace velmor {
namespace {

constexpr bool kWide = MainView::w > 400;
constexpr rt::Size kSize{kWide ? 441 : 301, 101};
constexpr int kBottomMargin = 12;
constexpr int kPictureMargin = 9;

// The picture goes on after the art and so lies over it. A null picture leaves the card with its
// text alone.
rt::Texture drawFrame(rt::ArtClip& art, std::string_view text, const rt::Bitmap* picture) {
    rt::Bitmap card(kSize.width, kSize.height, 0xFFFFFFFF);
    art.setText("txtDesc", text);
    art.drawInto(card);
    if (picture) card.draw(*picture, kPictureMargin, kPictureMargin);
    return rt::Texture::fromBitmap(std::move(card));
}

}  // namespace

DescriptionStrip::DescriptionStrip(MainView& root)
    : Image({}, {(MainView::w - kSize.width) / 2, MainView::h - kSize.height - kBottomMargin}) {
    rt::ArtClip art = root.su->newClip("mcTreasure");
    art.gotoAndStop(kWide ? "size1" : "size2");
    for (const ItemDescription& item : itemDescriptions()) {
        frames_[item.key] = drawFrame(art, item.text(), root.ico->getBitmap(item.key));
    }
    setTexture(drawFrame(art, "", nullptr));
}

// An unknown key leaves the last texture in place, merely hidden.
void DescriptionStrip::show(Key item) {
    const auto frame = frames_.find(item);
    visible = frame != frames_.end();
    if (visible) setTexture(frame->second);
}

}  // namespace velmor
