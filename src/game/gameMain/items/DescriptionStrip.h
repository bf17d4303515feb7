#pragma once

#include <map>

#include "game/keys.h"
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
    std::map<Key, rt::Texture> frames_;
};

}  // namespace velmor
