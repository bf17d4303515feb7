#pragma once

#include <map>

#include "game/gameMain/items/itemDescriptions.h"
#include "runtime/art/ArtClip.h"
#include "runtime/display/Quad.h"

namespace velmor {

class MainView;

/// The card under the item selector, with an item's picture and description; bare at first.
class DescriptionStrip : public rt::Image {
public:
    explicit DescriptionStrip(MainView& root);

    /// A key that names no item hides the strip.
    void show(Key item);

private:
    rt::Bitmap drawCard(std::string_view text);
    rt::Texture drawFrame(const ItemDescription& item);

    MainView& m;
    rt::ArtClip art_;
    std::map<Key, rt::Texture> frames_;  ///< Each is drawn when first shown: most never are.
};

}  // namespace velmor
