/*
 * Runs the chosen suites in turn on one shared report, and exits with 0 when the targets are met,
 * 1 when one is missed and 2 when a suite throws.
 */
#include <iostream>
#include <map>
#include <vector>

#include "suites.h"

/// Arguments name the suites to run; without any, all run.
int main(int argc, char** argv) try {
    const std::map<std::string, void (*)(bench::Report&)> suites{{"window", bench::measureWindow},
                                                                 {"play", bench::measurePlay},
                                                                 {"assets", bench::measureAssets}};
    std::vector<std::string> names(argv + 1, argv + argc);
    // The map sorts its keys, so the default order is spelled out.
    if (names.empty()) names = {"window", "play", "assets"};

    bench::Report report(std::cout);
    for (const std::string& name : names) {
        // Names are checked one by one, so suites named before an unknown one have already run.
        if (!suites.contains(name)) throw std::invalid_argument("there is no suite " + name);
        suites.at(name)(report);
    }
    return report.allMet() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << "velmor-bench: " << error.what() << '\n';
    return 2;
}
