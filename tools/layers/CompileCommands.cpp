#include "layers/CompileCommands.h"

#include <wordexp.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace velmor::layers {
namespace {

/// Refuses a command that would run another to make its words, or name an unset variable, since
/// the build would not have run it as it reads here.
std::vector<std::string> splitCommand(const std::string& command) {
    wordexp_t words;
    const int failure = wordexp(command.c_str(), &words, WRDE_NOCMD | WRDE_UNDEF);
    if (failure == WRDE_NOSPACE) wordfree(&words);
    if (failure != 0) throw std::runtime_error("cannot split the command " + command);
    std::vector<std::string> arguments(words.we_wordv, words.we_wordv + words.we_wordc);
    wordfree(&words);
    return arguments;
}

}  // namespace

std::vector<CompileCommand> readCompileCommands(const std::filesystem::path& database) {
    std::ifstream text(database);
    if (!text) throw std::runtime_error("cannot read " + database.string());
    std::vector<CompileCommand> commands;
    for (const nlohmann::json& entry : nlohmann::json::parse(text)) {
        commands.push_back({entry.at("directory").get<std::string>(),
                            splitCommand(entry.at("command").get<std::string>()),
                            entry.at("file").get<std::string>()});
    }
    return commands;
}

}  // namespace velmor::layers
