#include "layers/Commands.h"

#include <cstdlib>
#include <fstream>
#include <span>
#include <stdexcept>

#include "layers/CompiledCheck.h"
#include "layers/IncludeCheck.h"

namespace velmor::layers {
namespace {

constexpr char kUsage[] = R"(Usage: velmor-layers FOLDER HEADER...
       velmor-layers --compiled LISTING TARGET FOLDER[@SOURCE]...
The first reports each header included below FOLDER that is neither of the standard library
nor a HEADER. A HEADER that ends in / stands for all below it, and HEADER@FILE lets only that
file, below FOLDER, include it.
The second reads LISTING, what each object was compiled from as "ninja -t deps" writes it, and
reports each object of the library TARGET that read a header below one of the FOLDERs, but for
the object of SOURCE, a path below the library's source folder.
)";

/// "--compiled LISTING TARGET FOLDER[@SOURCE]..."
bool checkCompiledCommand(const std::vector<std::string>& arguments, std::ostream& messages) {
    std::ifstream listing(arguments.at(1));
    if (!listing) throw std::runtime_error("cannot read " + arguments[1]);
    std::vector<Forbidden> forbidden;
    for (const std::string& argument : std::span(arguments).subspan(3)) {
        const std::size_t mark = argument.find('@');
        forbidden.push_back(
            {argument.substr(0, mark), mark == argument.npos ? "" : argument.substr(mark + 1)});
    }
    return checkCompiled(listing, arguments.at(2), forbidden, messages);
}

bool dispatch(const std::vector<std::string>& arguments, std::ostream& messages) {
    if (arguments[0] == "--compiled") return checkCompiledCommand(arguments, messages);
    return checkIncludes(arguments[0], {arguments.begin() + 1, arguments.end()}, messages);
}

}  // namespace

int runCheck(const std::vector<std::string>& arguments, std::ostream& messages) {
    if (arguments.empty() || (arguments[0] == "--compiled" && arguments.size() < 3)) {
        messages << kUsage;
        return EXIT_FAILURE;
    }
    try {
        return dispatch(arguments, messages) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        messages << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

}  // namespace velmor::layers
