#pragma once

#include <memory>
#include <string_view>

#include "runtime/text/TextField.h"

namespace velmor {

class MainView;

/// Makes the texts in the game's display font.
class fontManager {
public:
    fontManager(MainView& root, unsigned size);

    /// The text is centred both ways in its box, which is outlined in debug mode.
    std::unique_ptr<rt::TextField> createBitmapFontText(std::string_view text, int width,
                                                        int height, rt::Rgb color, int x,
                                                        int y) const;

private:
    MainView& m;
    rt::BitmapFont font_;
};

}  // namespace velmor
