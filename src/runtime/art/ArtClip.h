#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "runtime/display/Bitmap.h"

namespace rt {

class Artwork;

/// One use of a piece of vector art, with its own frame, texts and hidden children. It is cheap to
/// make and to draw again. Naming a frame or child that the art lacks is a fault in the program,
/// and throws `std::invalid_argument`.
class ArtClip {
public:
    /// A child alone, cut to the pixels that it covers.
    struct Cutout {
        Bitmap bitmap;
        Point at;  ///< Where its top left corner lies in the clip.
    };

    /// At the first frame.
    explicit ArtClip(std::shared_ptr<const Artwork> artwork);

    int width() const;
    int height() const;

    void gotoAndStop(std::string_view label);
    void setVisible(std::string_view child, bool visible);
    void setText(std::string_view child, std::string_view text);

    /// Whether every text now shown lies inside its field and has a glyph for each character.
    bool textsFit() const;

    /// Lays the clip over `target`, origin on origin.
    void drawInto(Bitmap& target) const;
    Bitmap toBitmap() const;
    /// Works on a hidden child too.
    Cutout cutOut(std::string_view child) const;

private:
    void requireChild(std::string_view child) const;

    std::shared_ptr<const Artwork> artwork_;
    std::set<std::string, std::less<>> hidden_;
    std::map<std::string, std::string> texts_;
};

}  // namespace rt
