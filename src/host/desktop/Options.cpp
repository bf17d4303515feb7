/*
 * Reads the arguments from left to right into one set of options and throws
 * `std::invalid_argument` for an unknown or contradictory one. The program's own name must not be
 * among them.
 */
#include "host/desktop/Options.h"

#include <stdexcept>
#include <string>

#include "host/sdl/ScreenSize.h"

namespace host {

Options Options::parse(std::span<const std::string_view> arguments) {
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string_view option = *next++;
        if (option == "--size") {
            // The next argument is taken whatever it looks like; if there is none, the parser gets
            // an empty text.
            options.size = parseScreenSize(next == arguments.end() ? "" : *next++);
        } else if (option == "--fullscreen") {
            options.fullscreen = true;
        } else if (option == "--help") {
            options.help = true;
        } else if (option == "--version") {
            options.version = true;
        } else {
            throw std::invalid_argument("unknown option '" + std::string(option) + "'");
        }
    }
    // Checked after the loop, so the order of the two does not matter.
    if (options.size && options.fullscreen) {
        throw std::invalid_argument("--size and --fullscreen exclude each other");
    }
    return options;
}

}  // namespace host
