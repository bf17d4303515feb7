/*
 * Holds what the command line asked for as plain values, which the entry point and the window
 * read.
 */
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "runtime/Geometry.h"

namespace host {

/// The game's command line.
struct Options {
    /// Throws `std::invalid_argument` with a message for the user.
    static Options parse(std::span<const std::string_view> arguments);

    static constexpr std::string_view kUsage =
        "Usage: velmor [--size WxH | --fullscreen]\n"
        "\n"
        "Climb the tower: a turn-based puzzle game for one finger, or the left mouse button.\n"
        "\n"
        "  --size WxH    the size of the window, such as 640x960\n"
        "  --fullscreen  use the whole screen\n"
        "  --help        show this text\n"
        "  --version     show the version\n"
        "\n"
        "The play count and the achievements are kept in $XDG_DATA_HOME/velmor,\n"
        "by default ~/.local/share/velmor.\n";

    // Empty when no size was given, and the window then derives one from the desktop. A given size
    // is used as it stands.
    std::optional<rt::Size> size;
    bool fullscreen = false;
    // The entry point tests this before `version`, and either one ends the run without a window.
    bool help = false;
    bool version = false;
};

}  // namespace host
