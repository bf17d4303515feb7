#include "layers/IncludeCheck.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

#include "layers/SourceLines.h"

namespace velmor::layers {
namespace {

namespace fs = std::filesystem;

/// The headers of C++20, among them the <cname> forms of the C library's, between blanks.
constexpr std::string_view kStandardHeaders =
    " algorithm any array atomic barrier bit bitset charconv chrono compare complex concepts"
    " condition_variable coroutine deque exception execution filesystem format forward_list"
    " fstream functional future initializer_list iomanip ios iosfwd iostream istream iterator"
    " latch limits list locale map memory memory_resource mutex new numbers numeric optional"
    " ostream queue random ranges ratio regex scoped_allocator semaphore set shared_mutex"
    " source_location span sstream stack stdexcept stop_token streambuf string string_view"
    " syncstream system_error thread tuple type_traits typeindex typeinfo unordered_map"
    " unordered_set utility valarray variant vector version"
    " cassert cctype cerrno cfenv cfloat cinttypes climits clocale cmath csetjmp csignal cstdarg"
    " cstddef cstdint cstdio cstdlib cstring ctime cuchar cwchar cwctype ";

/// Whatever the compiler may be given to include, whatever its name: all but the build's files.
bool isSource(const fs::path& file) {
    return file.filename() != "CMakeLists.txt" && file.extension() != ".cmake" &&
           file.extension() != ".md";
}

/// One `#include` line.
struct Include {
    std::string header;  ///< As written between the quotes or angle brackets; empty for none.
    bool quoted;         ///< Then the compiler looks beside the source first.
    int line;
};

/// Takes `word` off the front of `text`, after blanks.
bool take(std::string_view& text, std::string_view word) {
    while (text.starts_with(' ') || text.starts_with('\t')) text.remove_prefix(1);
    if (!text.starts_with(word)) return false;
    text.remove_prefix(word.size());
    return true;
}

/// For an `#include` line, what it includes; with an empty header when it names none, as with a
/// macro. "%:" is another spelling of "#".
std::optional<Include> includeOf(std::string_view line, int number) {
    if (!(take(line, "#") || take(line, "%:")) || !take(line, "include")) return std::nullopt;
    const bool quoted = take(line, "\"");
    const char close = quoted ? '"' : take(line, "<") ? '>' : '\0';
    const std::size_t end = close ? line.find(close) : line.npos;
    return Include{end == line.npos ? "" : std::string(line.substr(0, end)), quoted, number};
}

std::vector<Include> readIncludes(std::istream& source) {
    std::vector<Include> includes;
    const std::vector<std::string> lines = codeLines(source);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (auto include = includeOf(lines[i], static_cast<int>(i) + 1)) {
            includes.push_back(std::move(*include));
        }
    }
    return includes;
}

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

/// Why the source `file` may not have the include; none when it may. A standard header is one
/// only in angle brackets: in quotes, a file of that name beside the source would come first.
std::optional<std::string> faultOf(const Include& include, const std::string& file,
                                   const AllowedIncludes& allowed, const std::string& layer) {
    const std::string& header = include.header;
    if (header.empty()) return "the include names no header that can be checked";
    if (header.find("..") != header.npos) return header + " climbs out of its folder";
    if ((!include.quoted && isStandardHeader(header)) || isAllowed(allowed, header, file)) {
        return std::nullopt;
    }
    return header + " is not for " + layer;
}

}  // namespace

bool checkIncludes(const fs::path& folder, const AllowedIncludes& allowed, std::ostream& messages) {
    std::vector<fs::path> sources;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && isSource(entry.path())) sources.push_back(entry.path());
    }
    std::ranges::sort(sources);
    const std::string layer = folder.filename().string();
    bool clean = true;
    for (const fs::path& source : sources) {
        std::ifstream text(source);
        const std::string file = source.lexically_relative(folder).generic_string();
        for (const Include& include : readIncludes(text)) {
            if (const auto fault = faultOf(include, file, allowed, layer)) {
                messages << source.string() << ':' << include.line << ": " << *fault << '\n';
                clean = false;
            }
        }
    }
    return clean;
}

}  // namespace velmor::layers
