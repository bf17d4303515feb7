#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "layers/CompileCommands.h"

namespace velmor::layers {

/// An include that the compiler read in a file.
struct Include {
    std::filesystem::path file;  ///< Below the layer's folder.
    int line;
    std::string header;  ///< As named between the quotes or angle brackets, macros expanded.
    bool quoted;         ///< Then the compiler looks beside the file first.
};

/// The includes of the files of the layer whose folder is `folder`, a canonical path, that the
/// compiler reads as it compiles the source of `command`: in the groups that it keeps, whether
/// or not it enters the header (it enters one with an include guard once). Throws when the
/// source cannot be preprocessed.
std::vector<Include> directIncludes(const CompileCommand& command,
                                    const std::filesystem::path& folder);

}  // namespace velmor::layers
