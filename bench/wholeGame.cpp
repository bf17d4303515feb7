// Plays scripts for the driver as fast as it can while showing the game in the real window, so
// that everything a whole game draws counts towards its memory.

#include <fstream>
#include <iostream>
#include <sstream>

#include "host/desktop/Window.h"
#include "host/headless/Driver.h"
#include "runtime/time/Timer.h"

/// The arguments are the window's width and height, then the scripts.
int main(int argc, char** argv) try {
    constexpr int kGameMillisecondsPerPicture = 200;
    const rt::Size size{std::stoi(argv[1]), std::stoi(argv[2])};
    host::Window window({.size = size});
    host::HeadlessHost::Options options;
    options.size = size;
    host::Session game(options);

    rt::Timer pictures(game.runtime.scheduler);
    pictures.repeat(kGameMillisecondsPerPicture, [&] {
        if (const rt::Frame* frame = game.runtime.nextFrame()) window.show(*frame);
    });
    for (int i = 3; i < argc; ++i) {
        std::ifstream script(argv[i]);
        std::ostringstream answers;
        if (!host::Driver(game).play(script, answers)) throw std::runtime_error(answers.str());
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
