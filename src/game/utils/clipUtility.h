#pragma once

#include <memory>
#include <string_view>

#include "runtime/art/ArtLibrary.h"
#include "runtime/display/Quad.h"

namespace velmor {

class MainView;

/// Hands out the vector art of assets/clips and turns it into images.
class clipUtility {
public:
    explicit clipUtility(MainView& /*root*/) {}

    rt::ArtClip newClip(std::string_view name) { return library_.newClip(name); }

    /// The clip as it looks now, at its own size. Meant for setting a screen up, not for each
    /// frame.
    std::unique_ptr<rt::Image> getImageFromClip(const rt::ArtClip& clip) const {
        return std::make_unique<rt::Image>(rt::Texture::fromBitmap(clip.toBitmap()));
    }

private:
    rt::ArtLibrary library_;
};

}  // namespace velmor
