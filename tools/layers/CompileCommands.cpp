#include "layers/CompileCommands.h"

#include <wordexp.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace velmor::layers {
namespace {

/// The options that make the compiler write a file besides its output, or go with those.
struct WritingOption {
    enum class Form {
        Alone,
        Valued,    ///< With a value in the next word, or joined to it.
        Starting,  ///< Any option that begins so.
    };
    std::string_view name;
    Form form;

    bool startsAt(std::string_view word) const {
        return form == Form::Alone ? word == name : word.starts_with(name);
    }
};
constexpr WritingOption kWritingOptions[] = {
    {"-c", WritingOption::Form::Alone},        {"-MD", WritingOption::Form::Alone},
    {"-MMD", WritingOption::Form::Alone},      {"-o", WritingOption::Form::Valued},
    {"--output", WritingOption::Form::Valued}, {"-MF", WritingOption::Form::Valued},
    {"-MT", WritingOption::Form::Valued},      {"-MQ", WritingOption::Form::Valued},
    {"-Wp,-M", WritingOption::Form::Starting},
};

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
                            entry.contains("arguments")
                                ? entry["arguments"].get<std::vector<std::string>>()
                                : splitCommand(entry.at("command").get<std::string>()),
                            entry.at("file").get<std::string>()});
    }
    return commands;
}

std::vector<std::string> preprocessing(const std::vector<std::string>& command, Output output) {
    std::vector<std::string> arguments{command.at(0), "-E"};
    if (output == Output::Listed) {
        // So that the compiler warns of every line marker written into a file.
        arguments.insert(arguments.end(), {"-dI", "-Wpedantic", "-Wsystem-headers"});
    } else {
        arguments.push_back("-P");
    }
    for (std::size_t i = 1; i < command.size(); ++i) {
        const auto writing = std::ranges::find_if(
            kWritingOptions,
            [&](const WritingOption& option) { return option.startsAt(command[i]); });
        if (writing == std::end(kWritingOptions)) {
            arguments.push_back(command[i]);
        } else if (writing->form == WritingOption::Form::Valued && command[i] == writing->name) {
            ++i;
        }
    }
    return arguments;
}

}  // namespace velmor::layers
