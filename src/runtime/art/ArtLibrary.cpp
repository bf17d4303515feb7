/*
 * Parses an artwork on the first request for its name; later clips share the same pointer.
 */
#include "runtime/art/ArtLibrary.h"

#include "runtime/art/Artwork.h"

namespace rt {

ArtClip ArtLibrary::newClip(std::string_view name) {
    auto found = artworks_.find(name);
    if (found == artworks_.end()) {
        found = artworks_.emplace(name, std::make_shared<const Artwork>(name)).first;
    }
    return ArtClip(found->second);
}

}  // namespace rt
