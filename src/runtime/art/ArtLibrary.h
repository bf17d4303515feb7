#pragma once

#include "runtime/art/ArtClip.h"

namespace rt {

/// Hands out clips of the embedded art, which it parses and rasterises only once. A clip may
/// outlive its library.
class ArtLibrary {
public:
    /// From the asset "clips/<name>.svg". Throws `std::runtime_error` when there is none.
    ArtClip newClip(std::string_view name);

private:
    std::map<std::string, std::shared_ptr<const Artwork>, std::less<>> artworks_;
};

}  // namespace rt
