#pragma once

#include <filesystem>

#include "runtime/display/Screen.h"

namespace host {

/// What a window would show of the screen at this moment. Needs no display.
rt::Bitmap capture(rt::Screen& screen);
rt::Bitmap capture(const rt::Frame& frame, rt::Size screenSize);

/// Throws when the file cannot be written.
void savePng(rt::Bitmap picture, const std::filesystem::path& file);

}  // namespace host
