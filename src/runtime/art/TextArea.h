#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/text/Font.h"

namespace rt {

/// A box of wrapped text in a clip.
struct TextArea {
    enum class Align { Start, Center, End };

    /// A font, and the distance from one line's top to the next one's.
    struct Setting {
        std::shared_ptr<const Font> font;
        int lineIncrement = 0;
    };

    std::string name;
    std::string text;
    PixelRect box;
    /// At least one. The first in which the text fits is used, or else the last.
    std::vector<Setting> settings;
    Align across = Align::Start;
    Align down = Align::Start;
    Rgb color = 0;
    Rgb firstLineColor = 0;
    std::optional<Rgb> shadowColor;

    /// Whether every character has a glyph and every line lies inside the box.
    bool fits() const;
    void drawInto(Bitmap& target) const;
};

}  // namespace rt
