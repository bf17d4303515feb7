#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace velmor::layers {

/// How the build compiles one source.
struct CompileCommand {
    std::filesystem::path directory;     ///< Where the command runs; relative paths start there.
    std::vector<std::string> arguments;  ///< The compiler's first.
    std::filesystem::path file;          ///< The source, as the command names it.
};

/// The entries of a compilation database, such as CMake's compile_commands.json, each command
/// split into its words as the shell that runs it would split them.
std::vector<CompileCommand> readCompileCommands(const std::filesystem::path& database);

}  // namespace velmor::layers
