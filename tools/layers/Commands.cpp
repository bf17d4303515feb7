/*
 * Turns a command line into one of two checks and its result into an exit status. The argument
 * count is tested first, since the later steps index and slice the list without testing it again.
 * A check that finds faults and one that throws both give EXIT_FAILURE; only the messages tell
 * them apart.
 */
#include "layers/Commands.h"

#include <cstdlib>
#include <fstream>
#include <span>
#include <stdexcept>

#include "layers/CompiledCheck.h"
#include "layers/IncludeCheck.h"

namespace velmor::layers {
namespace {

constexpr char kUsage[] = R"(Usage: velmor-layers COMPILE_COMMANDS FOLDER HEADER...
       velmor-layers --compiled LISTING TARGET FOLDER[@SOURCE]...
The first reports each include in a file below FOLDER that is neither of the standard library,
in angle brackets, nor a HEADER. A HEADER that ends in / stands for all below it, and
HEADER@FILE lets only that file, below FOLDER, include it. The compiler tells the includes, as
it preprocesses each source below FOLDER with the options that COMPILE_COMMANDS, the build's
compile_commands.json, gives it. So a header is checked only when such a source includes it,
and an include only in a group that the compiler keeps, not in one under "#if 0".
The second reads LISTING, what each object was compiled from as "ninja -t deps" writes it, and
reports each object of the library TARGET that read a header below one of the FOLDERs, but for
the object of SOURCE, a path below the library's source folder.
)";

/// "--compiled LISTING TARGET FOLDER[@SOURCE]..."
bool checkCompiledCommand(const std::vector<std::string>& arguments, std::ostream& messages) {
    std::ifstream listing(arguments.at(1));
    if (!listing) throw std::runtime_error("cannot read " + arguments[1]);
    std::vector<Forbidden> forbidden;
    // The first three arguments are the option, LISTING and TARGET; runCheck has made sure that
    // they are there.
    for (const std::string& argument : std::span(arguments).subspan(3)) {
        // "src/runtime@codec/Picture.cpp" forbids src/runtime to all objects but that of
        // codec/Picture.cpp. Without an '@' the whole argument is the folder, and the empty source
        // exempts no object.
        const std::size_t mark = argument.find('@');
        forbidden.push_back(
            {argument.substr(0, mark), mark == argument.npos ? "" : argument.substr(mark + 1)});
    }
    return checkCompiled(listing, arguments.at(2), forbidden, messages);
}

bool dispatch(const std::vector<std::string>& arguments, std::ostream& messages) {
    if (arguments[0] == "--compiled") return checkCompiledCommand(arguments, messages);
    // With no HEADER given the allowed list is empty, which leaves only standard headers in angle
    // brackets.
    return checkIncludes(arguments[0], arguments.at(1), {arguments.begin() + 2, arguments.end()},
                         messages);
}

}  // namespace

int runCheck(const std::vector<std::string>& arguments, std::ostream& messages) {
    if (arguments.size() < 2 || (arguments[0] == "--compiled" && arguments.size() < 3)) {
        messages << kUsage;
        return EXIT_FAILURE;
    }
    try {
        return dispatch(arguments, messages) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        // A listing that cannot be read or a source that cannot be preprocessed ends here, as a
        // message instead of an uncaught exception.
        messages << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

}  // namespace velmor::layers
