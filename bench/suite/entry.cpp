#include <iostream>
#include <set>

#include "suites.h"

/// Arguments name the suites to run; without any, all run.
int main(int argc, char** argv) try {
    const std::set<std::string_view> named(argv + 1, argv + argc);
    const auto wanted = [&](const char* suite) { return named.empty() || named.contains(suite); };
    bench::Report report(std::cout);
    if (wanted("window")) bench::measureWindow(report);
    if (wanted("play")) bench::measurePlay(report);
    if (wanted("assets")) bench::measureAssets(report);
    return report.allMet() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << "velmor-bench: " << error.what() << '\n';
    return 2;
}
