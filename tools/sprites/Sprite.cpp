/*
 * Works out pictures and sizes from a sprite's patterns, found by name. A thumbnail or frame must
 * name an existing pattern, because the result of the lookup is used unchecked.
 */
#include "sprites/Sprite.h"

#include "game/utils/dotSize.h"

namespace velmor::sprites {

Picture Sprite::thumbnailPicture() const {
    return thumbnail ? findNamed(patterns, *thumbnail)->picture : Picture(width, height);
}

rt::Size Sprite::drawnSize() const {
    return {width * kDotSize, height * kDotSize};
}

Picture Sprite::draw(const Frame& frame) const {
    Picture picture = findNamed(patterns, frame.pattern)->picture;
    if (frame.mirrored) picture = picture.mirrored();
    if (frame.flipped) picture = picture.flipped();
    // Shifting last keeps the direction: x = 2 moves a mirrored frame to the right too.
    return picture.shifted(frame.shift);
}

}  // namespace velmor::sprites
