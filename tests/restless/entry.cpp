/*
 * Runs a batch of rounds from three numbers on the command line. The scripts of failed rounds go
 * to the standard output, apart from the census and the tally, so they can be redirected alone.
 */
#include <iostream>

#include "restless/player/Batch.h"
#include "restless/player/Round.h"

int main(int argc, char** argv) try {
    if (argc != 4 || std::stoi(argv[3]) < 1) throw std::invalid_argument("bad arguments");
    restless::Batch batch(std::stoul(argv[3]), std::cout);
    batch.play(std::stoul(argv[1]), std::stoul(argv[2]));
    std::cerr << batch.census << batch.failures << " of " << argv[2] << " rounds failed\n";
    // What std::stoi and std::stoul throw for bad numbers derives from std::logic_error too.
    return batch.failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::logic_error&) {
    std::cerr << "Usage: velmor-restless FIRST_SEED ROUNDS JOBS\n\n"
              << "Plays rounds of about " << restless::Round::kTouches
              << " random touches, JOBS at a time. For each round that fails it\n"
                 "prints a script for velmor-drive. What was reached goes to the standard error.\n";
    return 2;
}
