#include "layers/DirectIncludes.h"

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <unordered_map>

#include "layers/LineMarkers.h"
#include "layers/ProcessLines.h"

namespace velmor::layers {
namespace {

namespace fs = std::filesystem;

/// The options that write a file besides the output, or go with those, and how many arguments
/// follow each. The check leaves the build's files as they are.
const std::map<std::string_view, int> kWritingOptions = {
    {"-c", 0}, {"-o", 1}, {"-MD", 0}, {"-MMD", 0}, {"-MF", 1}, {"-MT", 1}, {"-MQ", 1},
};

/// The build's command for a source, made to preprocess it to the standard output and, with
/// `listed`, to write there each include that the compiler reads, as "#include <name>".
std::vector<std::string> preprocessing(const std::vector<std::string>& command, bool listed) {
    std::vector<std::string> arguments{command.at(0), "-E"};
    if (listed) arguments.push_back("-dI");
    for (std::size_t i = 1; i < command.size(); ++i) {
        const auto writing = kWritingOptions.find(command[i]);
        if (writing == kWritingOptions.end()) {
            arguments.push_back(command[i]);
        } else {
            i += static_cast<std::size_t>(writing->second);
        }
    }
    return arguments;
}

/// The directives that include a file, as GCC lists them, each with the blank after it.
constexpr std::string_view kIncludes[] = {"#include ", "#include_next ", "#import "};

/// Whether a line of output reads as an include that GCC lists.
bool readsAsInclude(std::string_view text) {
    return std::ranges::any_of(kIncludes, [&](std::string_view directive) {
        if (!text.starts_with(directive)) return false;
        const std::string_view name = text.substr(directive.size());
        return name.size() > 2 && ((name.front() == '<' && name.back() == '>') ||
                                   (name.front() == '"' && name.back() == '"'));
    });
}

/// The files that the output names, each by the name that it gives, that are below a folder.
class FilesBelow {
public:
    FilesBelow(fs::path directory, fs::path folder)
        : directory_(std::move(directory)), folder_(std::move(folder)) {}

    /// The canonical path of the file that `name` names, when it is below the folder.
    const std::optional<fs::path>& find(std::string_view name) {
        auto [known, added] = files_.try_emplace(std::string(name));
        if (added) {
            fs::path file = fs::weakly_canonical(directory_ / name);
            if (isBelow(file, folder_)) known->second = std::move(file);
        }
        return known->second;
    }

private:
    fs::path directory_;
    fs::path folder_;
    std::unordered_map<std::string, std::optional<fs::path>> files_;
};

/// A line that reads as an include, and where it stands: file, line and text.
using Sighting = std::tuple<fs::path, int, std::string>;

Include includeOf(const Sighting& sighting) {
    const auto& [file, line, text] = sighting;
    const std::string name = text.substr(text.find(' ') + 1);
    return {file, line, name.substr(1, name.size() - 2), name.front() == '"'};
}

/// Counts each line that reads as an include in a file below the folder, as the command
/// preprocesses its source: up with the includes listed, down without.
void count(const CompileCommand& command, bool listed, FilesBelow& files,
           std::map<Sighting, int>& counts) {
    LineMarkers markers(command.file.string());
    const auto take = [&](std::string_view text) {
        const std::optional<Place> place = markers.read(text);
        if (!place || !readsAsInclude(text)) return;
        if (const auto& file = files.find(place->file)) {
            counts[{*file, place->line, std::string(text)}] += listed ? 1 : -1;
        }
    };
    const bool ran = runForLines(command.directory, preprocessing(command.arguments, listed), take);
    const auto source = [&] { return fs::weakly_canonical(command.directory / command.file); };
    if (!ran) throw std::runtime_error("cannot preprocess " + source().string());
    if (!markers.followed()) {
        throw std::runtime_error("cannot follow the line markers in the preprocessed " +
                                 source().string());
    }
}

}  // namespace

bool isBelow(const fs::path& path, const fs::path& folder) {
    const auto [inFolder, inPath] = std::ranges::mismatch(folder, path);
    return inFolder == folder.end() && inPath != path.end();
}

// A raw string literal comes out as it is written, so a line of one may read as an include or a
// marker. The output is read twice, with the includes listed and without, and only the lines
// that the listing adds are the compiler's: the others come out alike at the same place.
std::vector<Include> directIncludes(const CompileCommand& command, const fs::path& folder) {
    FilesBelow files(command.directory, folder);
    std::map<Sighting, int> counts;
    count(command, true, files, counts);
    count(command, false, files, counts);
    std::vector<Include> includes;
    for (const auto& [sighting, added] : counts) {
        if (added > 0) includes.push_back(includeOf(sighting));
    }
    return includes;
}

}  // namespace velmor::layers
