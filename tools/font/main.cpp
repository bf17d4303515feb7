/*
 * Runs one of two font tools, chosen by the first argument, and turns the outcome into an exit
 * status: 0 when it is done, 1 after an exception, whose message is printed, and 2 for a wrong
 * command line.
 */
#include <iostream>
#include <string>
#include <vector>

#include "font/GlyphSheet.h"
#include "font/GlyphTable.h"

namespace {

constexpr const char* kUsage =
    "usage: velmor-font sheet SOURCE OUT.png OUT.xml\n"
    "       velmor-font table LATIN_FONT JIS_FONT OUT\n";

}  // namespace

int main(int argc, char** argv) try {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 4 && args[0] == "sheet") {
        font::writeGlyphSheet(args[1], args[2], args[3]);
    } else if (args.size() == 4 && args[0] == "table") {
        font::writeGlyphTable(args[1], args[2], args[3]);
    } else {
        std::cerr << kUsage;
        return 2;
    }
} catch (const std::exception& error) {
    std::cerr << "velmor-font: " << error.what() << '\n';
    return 1;
}
