#include "layers/IncludeCheck.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <tuple>

#include "layers/AtOnce.h"
#include "layers/CompileCommands.h"
#include "layers/DirectIncludes.h"
#include "layers/LayerFiles.h"

namespace velmor::layers {
namespace {

namespace fs = std::filesystem;

/// The headers of C++20, among them the <cname> forms of the C library's, between blanks.
constexpr std::string_view kStandardHeaders =
    " algorithm any array atomic barrier bit bitset charconv chrono codecvt compare complex"
    " concepts condition_variable coroutine deque exception execution filesystem format"
    " forward_list fstream functional future initializer_list iomanip ios iosfwd iostream istream"
    " iterator latch limits list locale map memory memory_resource mutex new numbers numeric"
    " optional ostream queue random ranges ratio regex scoped_allocator semaphore set"
    " shared_mutex source_location span sstream stack stdexcept stop_token streambuf string"
    " string_view strstream syncstream system_error thread tuple type_traits typeindex typeinfo"
    " unordered_map unordered_set utility valarray variant vector version"
    " cassert cctype cerrno cfenv cfloat cinttypes climits clocale cmath csetjmp csignal cstdarg"
    " cstddef cstdint cstdio cstdlib cstring ctime cuchar cwchar cwctype ";

bool isStandardHeader(std::string_view header) {
    return !header.empty() && header.find(' ') == header.npos &&
           kStandardHeaders.find(" " + std::string(header) + " ") != kStandardHeaders.npos;
}

/// Whether the source `file`, a path below the layer's folder, may include `header`.
bool isAllowed(const AllowedIncludes& allowed, std::string_view header, std::string_view file) {
    return std::ranges::any_of(allowed, [&](std::string_view name) {
        const std::size_t mark = name.find('@');
        if (mark != name.npos && name.substr(mark + 1) != file) return false;
        name = name.substr(0, mark);
        return name.ends_with('/') ? header.starts_with(name) : header == name;
    });
}

/// Why `file`, a path below the layer's folder, may not have the include; none when it may. A
/// standard header is one only in angle brackets: in quotes, a file of that name beside the source
/// would come first.
std::optional<std::string> faultOf(const Include& include, const std::string& file,
                                   const AllowedIncludes& allowed, const std::string& layer) {
    const std::string& header = include.header;
    if (const fs::path name(header); std::ranges::find(name, "..") != name.end()) {
        return header + " climbs out of its folder";
    }
    if ((!include.quoted && isStandardHeader(header)) || isAllowed(allowed, header, file)) {
        return std::nullopt;
    }
    return header + " is not for " + layer;
}

/// The commands of the sources below `folder`, a canonical path.
std::vector<CompileCommand> sourcesBelow(const fs::path& database, const fs::path& folder) {
    std::vector<CompileCommand> sources = readCompileCommands(database);
    std::erase_if(sources, [&](const CompileCommand& command) {
        return !LayerFiles(command.directory, folder).find(command.file.string());
    });
    // None would pass whatever the layer includes.
    if (sources.empty()) {
        throw std::runtime_error("the compile commands hold no source below " + folder.string());
    }
    return sources;
}

}  // namespace

bool checkIncludes(const fs::path& database, const fs::path& folder, const AllowedIncludes& allowed,
                   std::ostream& messages) {
    const fs::path layerFolder = fs::weakly_canonical(folder);
    const std::vector<CompileCommand> sources = sourcesBelow(database, layerFolder);
    const std::string layer = layerFolder.filename().string();
    std::set<std::tuple<std::string, int, std::string>> faults;  // Many sources share a header.
    std::mutex guard;
    forEachAtOnce(sources.size(), [&](std::size_t index) {
        for (const Include& include : directIncludes(sources[index], layerFolder)) {
            if (const auto fault =
                    faultOf(include, include.file.generic_string(), allowed, layer)) {
                const std::lock_guard lock(guard);
                faults.emplace((layerFolder / include.file).string(), include.line, *fault);
            }
        }
    });
    for (const auto& [file, line, reason] : faults) {
        messages << file << ':' << line << ": " << reason << '\n';
    }
    return faults.empty();
}

}  // namespace velmor::layers
