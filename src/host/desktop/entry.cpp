/*
 * Reads the command line, then prints a text or plays the game, and turns failures into a line on
 * stderr and an exit code.
 */
#include <cstdlib>
#include <random>
#include <vector>

#include "game/main.h"
#include "host/desktop/MainLoop.h"
#include "host/desktop/log.h"

namespace {

constexpr int kUsageError = 2;

void play(const host::Options& options) {
    const auto settings = velmor::Settings::builtIn();
    // The order matters: the runtime is built on the desktop and the app on the runtime, and they
    // are destroyed in reverse.
    host::DesktopHost desktop(options, settings.debugMode);
    rt::Runtime runtime(desktop, std::random_device()());
    const velmor::main app(runtime, settings);
    host::MainLoop(desktop, runtime).run();
}

}  // namespace

int main(int argc, char** argv) try {
    const auto options = host::Options::parse(std::vector<std::string_view>(argv + 1, argv + argc));
    if (options.help) {
        std::cout << host::Options::kUsage;
    } else if (options.version) {
        std::cout << "velmor " VELMOR_VERSION "\n";
    } else {
        play(options);
    }
    return EXIT_SUCCESS;
} catch (const std::invalid_argument& error) {
    // This handler must come before the one for std::exception, the base class, or a bad argument
    // would not exit with 2.
    host::logLine(std::string(error.what()) + " (see velmor --help)");
    return kUsageError;
} catch (const std::exception& error) {
    host::logLine(error.what());
    return EXIT_FAILURE;
}
