#pragma once

#include <functional>
#include <string>

#include "sprites/Picture.h"
#include "sprites/Source.h"

namespace velmor::sprites {

/// Gives the picture that a word of `line` names, or fails on that line.
using PictureLookup = std::function<Picture(const Line& line, const std::string& name)>;

using Transform = std::function<Picture(const Picture&)>;

/// Reads the rows that follow the line `header`.
Picture readRows(Source& source, const Line& header, int width, int height);

/// Reads the rest of `line` as steps, and the rows of a closing patch from `source`.
Transform readSteps(Source& source, Line& line, const PictureLookup& lookUp);

}  // namespace velmor::sprites
