#include "game/gameMain/items/DescriptionStrip.h"

#include "game/MainView.h"
#include "game/utils/clipUtility.h"
#include "game/utils/iconManager.h"

namespace velmor {
namespace {

constexpr bool kWide = MainView::w > 400;
constexpr rt::Size kSize{kWide ? 441 : 301, 101};
constexpr int kBottomMargin = 12;
constexpr int kPictureMargin = 9;

}  // namespace

DescriptionStrip::DescriptionStrip(MainView& root)
    : Image({}, {(MainView::w - kSize.width) / 2, MainView::h - kSize.height - kBottomMargin}),
      m(root),
      art_(root.su->newClip("mcTreasure")) {
    art_.gotoAndStop(kWide ? "size1" : "size2");
    setTexture(rt::Texture::fromBitmap(drawCard("")));
}

void DescriptionStrip::show(Key item) {
    const auto table = itemDescriptions();
    const auto row = std::ranges::find(table, item, &ItemDescription::key);
    visible = row != table.end();
    if (!visible) return;
    rt::Texture& frame = frames_[row->key];
    if (!frame) frame = drawFrame(*row);
    setTexture(frame);
}

rt::Bitmap DescriptionStrip::drawCard(std::string_view text) {
    rt::Bitmap card(kSize.width, kSize.height, 0xFFFFFFFF);
    art_.setText("txtDesc", text);
    art_.drawInto(card);
    return card;
}

rt::Texture DescriptionStrip::drawFrame(const ItemDescription& item) {
    rt::Bitmap card = drawCard(item.text());
    if (const rt::Bitmap* picture = m.ico->getBitmap(item.key)) {
        card.draw(*picture, kPictureMargin, kPictureMargin);
    }
    return rt::Texture::fromBitmap(std::move(card));
}

}  // namespace velmor
