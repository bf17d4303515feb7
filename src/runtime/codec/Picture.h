#pragma once

#include <string_view>

#include "runtime/display/Bitmap.h"

namespace rt {

/// Decodes a PNG, or rasterises the shapes of an SVG at the size that it states, rounded up to
/// whole pixels. Throws `std::runtime_error` when the bytes are neither.
Bitmap decodePicture(std::string_view bytes);

}  // namespace rt
