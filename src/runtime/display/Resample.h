#pragma once

#include "runtime/display/Bitmap.h"

namespace rt {

/// The picture at another size. Each new pixel is the average of the area that it covers, so
/// enlarged pixel art keeps hard edges and even pixels at any factor.
Bitmap resample(const Bitmap& source, Size size);

}  // namespace rt
