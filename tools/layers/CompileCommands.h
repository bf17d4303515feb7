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

/// The entries of a compilation database, such as CMake's compile_commands.json: each command as
/// its "arguments", or its "command" split into its words as the shell that runs it would split
/// them. A word that would match files, which a build's commands have none of, is matched in the
/// current folder rather than the command's.
std::vector<CompileCommand> readCompileCommands(const std::filesystem::path& database);

/// What a preprocessing command writes besides the text: its line markers, a line for each
/// include that it reads and, on its standard error, a warning of each line marker written into
/// a file; or neither.
enum class Output { Listed, Plain };

/// The command, a compiler's, made to preprocess its source to the standard output and to write
/// no other file.
std::vector<std::string> preprocessing(const std::vector<std::string>& command, Output output);

}  // namespace velmor::layers
