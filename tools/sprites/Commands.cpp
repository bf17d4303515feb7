/*
 * Parses the sprite tool's command line and runs one command on a folder of sprites. dispatch
 * takes out the scale option, looks the command up in a table, checks the number of arguments and
 * bundles everything into a Request for the command's function. A command returns false for
 * trouble it has already reported and throws for the rest; runCommand turns both into a failing
 * exit status.
 */
#include "sprites/Commands.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <optional>

#include "sprites/EntryString.h"
#include "sprites/EntryStrips.h"
#include "sprites/HeroStrips.h"

namespace velmor::sprites {
namespace {

constexpr char kUsage[] = R"(Usage: velmor-sprites COMMAND DIR ...
  check DIR                                     report every broken sprite
  table DIR OUT                                 write the game's entry strings, one to a line
  sheet DIR OUT.png [--scale N] [NAME...]       draw every motion of those entries, or of all
  thumbnails DIR OUT.png [--scale N] [NAME...]  draw their thumbnails
  hero DIR OUT.png [--scale N]                  draw the hero with his layers stacked
The game's own scale is 3; the default is 5.
)";
constexpr int kDefaultScale = 5;
constexpr int kMaxScale = 32;

// What a command needs to run. The library is held by value and loads sprites as they are asked
// for, while `messages` belongs to the caller and must outlive the request.
struct Request {
    Library library;
    std::filesystem::path output;
    std::vector<std::string> names;
    int scale;
    std::ostream& messages;
};

bool check(Request& request) {
    const auto faults = request.library.faults();
    for (const auto& fault : faults) request.messages << fault << '\n';
    return faults.empty();
}

bool writeTable(Request& request) {
    // Checked before the output is opened, so a library with faults leaves an earlier table
    // untouched.
    if (!check(request)) return false;
    std::ofstream file(request.output);
    for (const auto& name : request.library.order())
        file << entryString(request.library.get(name)) << '\n';
    // Flushing here brings out errors that buffering would hide, including a file that could not
    // be opened.
    if (!file.flush()) throw std::runtime_error("cannot write " + request.output.string());
    return true;
}

/// A broken entry is reported and left out; the others are still drawn.
template <auto stripsOf>
bool drawEntries(Request& request) {
    bool complete = true;
    std::vector<Strip> strips;
    // Names given on the command line keep their order there; without any, the library's order is
    // used.
    for (const auto& name : request.names.empty() ? request.library.order() : request.names) {
        try {
            std::ranges::move(stripsOf(request.library.get(name)), std::back_inserter(strips));
        } catch (const SourceError& error) {
            request.messages << error.what() << '\n';
            complete = false;
        }
    }
    // The sheet is saved even after an error, with the strips that could be made; the false result
    // still makes the exit status a failure.
    renderSheet(request.library, strips, request.scale).savePng(request.output);
    return complete;
}

bool drawHero(Request& request) {
    renderSheet(request.library, heroStrips(request.library), request.scale)
        .savePng(request.output);
    return true;
}

struct Command {
    std::string name;
    bool (*run)(Request&);
    bool takesOutput;
    bool takesNames;
};

// takesOutput and takesNames drive the argument check in dispatch, so they must agree with the
// usage text and with what each function reads from the request.
const std::vector<Command> kCommands = {
    {"check", check, false, false},
    {"table", writeTable, true, false},
    {"sheet", drawEntries<motionStrips>, true, true},
    {"thumbnails", drawEntries<thumbnailStrips>, true, true},
    {"hero", drawHero, true, false},
};

/// Removes the option from `arguments`. None if its value is no usable scale.
std::optional<int> takeScale(std::vector<std::string>& arguments) {
    const auto option = std::ranges::find(arguments, "--scale");
    if (option == arguments.end()) return kDefaultScale;
    // The option came last, with no value after it.
    if (option + 1 == arguments.end()) return std::nullopt;
    const std::string text = option[1];
    arguments.erase(option, option + 2);
    int scale = 0;
    const char* last = text.data() + text.size();
    // The number must use up the whole text, so "5x" is refused. Empty text and a number too large
    // for int pass this test but leave `scale` at 0, which the range check refuses.
    const bool whole = std::from_chars(text.data(), last, scale).ptr == last;
    return whole && scale >= 1 && scale <= kMaxScale ? std::optional(scale) : std::nullopt;
}

bool dispatch(std::vector<std::string> arguments, std::ostream& messages) {
    // Must run before the arguments are counted, so that the option can stand anywhere among them.
    const auto scale = takeScale(arguments);
    const Command* command = arguments.empty() ? nullptr : findNamed(kCommands, arguments[0]);
    // The leading arguments that are not names: the command, the folder and, where it is taken,
    // the output. "sheet DIR OUT.png a b" has 5 - 3 = 2 names; a negative count means that
    // something is missing.
    const int fixed = command && command->takesOutput ? 3 : 2;
    const auto nameCount = std::ssize(arguments) - fixed;
    if (!scale || !command || nameCount < 0 || (nameCount > 0 && !command->takesNames)) {
        messages << kUsage;
        // Asking for help is no error, while any other way of ending up at the usage text is.
        return arguments == std::vector<std::string>{"--help"};
    }
    Request request{Library(arguments[1]),
                    command->takesOutput ? arguments[2] : "",
                    {arguments.begin() + fixed, arguments.end()},
                    *scale,
                    messages};
    return command->run(request);
}

}  // namespace

int runCommand(const std::vector<std::string>& arguments, std::ostream& messages) {
    try {
        return dispatch(arguments, messages) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        messages << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

}  // namespace velmor::sprites
