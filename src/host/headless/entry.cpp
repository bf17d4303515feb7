/*
 * Turns the command line into options, plays one script against a headless session and maps the
 * outcome to an exit status. Parsing ends before a session is made, so a bad argument stops the
 * run without starting the game. Complaints travel as exceptions to the handler around `main`,
 * which prints them on the standard error, apart from the answers on the standard output.
 */
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "host/headless/Driver.h"
#include "host/headless/require.h"
#include "host/sdl/ScreenSize.h"

namespace {

constexpr int kUsageError = 2;
constexpr std::string_view kUsage =
    "Usage: velmor-drive [--data DIR] [--size WxH] [--device android|iphone] [--debug] [SCRIPT]\n"
    "\n"
    "Plays the game without a window, in virtual time. Each command, from SCRIPT or the standard\n"
    "input, is answered by one line of JSON. The exit status is 1 if any of them failed.\n"
    "\n";

struct Options {
    host::HeadlessHost::Options host{.log = &std::cerr};
    velmor::Settings settings = velmor::Settings::builtIn();
    std::string script;
    bool help = false;
};

std::string deviceNamed(const std::string& name) {
    host::require(name == velmor::devices::android || name == velmor::devices::iphone,
                  "unknown device '" + name + "'");
    return name;
}

Options parse(const std::vector<std::string>& arguments) {
    Options options;
    // The body advances the iterator itself, because an option with a value consumes two words:
    // after `--size 640x960` the next pass starts behind the size.
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string& word = *next++;
        const auto value = [&] {
            host::require(next != arguments.end(), word + " needs a value");
            return *next++;
        };
        if (word == "--data") {
            options.host.dataFolder = value();
        } else if (word == "--size") {
            options.host.size = host::parseScreenSize(value());
        } else if (word == "--device") {
            options.settings.device = deviceNamed(value());
        } else if (word == "--debug") {
            options.settings.debugMode = true;
            options.host.trace = &std::cerr;
        } else if (word == "--help") {
            options.help = true;
        } else {
            // A bare word is the script, and only one is accepted. A second one is refused here
            // just like an unknown option.
            host::require(!word.starts_with('-') && options.script.empty(),
                          "unknown option '" + word + "'");
            options.script = word;
        }
    }
    return options;
}

bool play(const Options& options) {
    std::ifstream file(options.script);
    // An empty file passes the check below, since reaching the end here sets only the end-of-file
    // bit.
    file.peek();  // A folder opens, but fails here.
    // Without a script the open has failed, which is no error: `is_open()` is then false and the
    // commands come from the standard input.
    host::require(options.script.empty() || !file.fail(), "cannot read " + options.script);
    host::Session session(options.host, options.settings);
    return host::Driver(session).play(file.is_open() ? file : std::cin, std::cout);
}

}  // namespace

int main(int argc, char** argv) try {
    const Options options = parse({argv + 1, argv + argc});
    if (options.help) std::cout << kUsage << host::Driver::help();
    // Help short-circuits, so no session is made for it.
    return options.help || play(options) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << "velmor-drive: " << error.what() << " (see velmor-drive --help)\n";
    return kUsageError;
}
