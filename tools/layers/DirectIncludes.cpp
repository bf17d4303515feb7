#include "layers/DirectIncludes.h"

#include <functional>
#include <stdexcept>

#include "layers/LayerFiles.h"
#include "layers/LineMarkers.h"
#include "layers/PlainText.h"
#include "layers/ProcessLines.h"

namespace velmor::layers {
namespace {

namespace fs = std::filesystem;

/// The directives that include a file, as GCC lists them, each with the blank after it.
constexpr std::string_view kIncludes[] = {"#include ", "#include_next ", "#import "};

/// The include that a line of output names, when the line reads as one that GCC lists.
std::optional<Include> includeOf(std::string_view text) {
    for (const std::string_view directive : kIncludes) {
        if (!text.starts_with(directive)) continue;
        const std::string_view name = text.substr(directive.size());
        const bool angled = name.starts_with('<') && name.ends_with('>');
        if (name.size() > 2 && (angled || (name.starts_with('"') && name.ends_with('"')))) {
            return Include{{}, 0, std::string(name.substr(1, name.size() - 2)), !angled};
        }
    }
    return std::nullopt;
}

fs::path sourceOf(const CompileCommand& command) {
    return fs::weakly_canonical(command.directory / command.file);
}

/// What the compiler says when a source holds a line marker of its own, which it would take for
/// one that it wrote. It says so in a system header too, when asked to.
constexpr std::string_view kWrittenMarker = ": warning: style of line directive is a GCC extension";

/// Refuses the first line marker written into a source, by where the compiler says it is.
void refuseWrittenMarkers(const CompileCommand& command, std::string_view errors) {
    const std::size_t said = errors.find(kWrittenMarker);
    if (said == errors.npos) return;
    std::string_view where = errors.substr(0, said);
    where.remove_prefix(where.rfind('\n') + 1);
    where.remove_suffix(where.size() - where.rfind(':'));  // the column
    throw std::runtime_error(
        (command.directory / where).lexically_normal().string() +
        ": writes a line marker, which would hide what follows from the check");
}

/// Hands each line that the compiler writes as it preprocesses the source to `take`.
void preprocess(const CompileCommand& command, Output output,
                const std::function<void(std::string_view)>& take) {
    std::string errors;
    if (!runForLines(command.directory, preprocessing(command.arguments, output), take, errors)) {
        throw std::runtime_error("cannot preprocess " + sourceOf(command).string() + ":\n" +
                                 errors);
    }
    if (output == Output::Listed) refuseWrittenMarkers(command, errors);
}

PlainText plainText(const CompileCommand& command) {
    std::string text;
    preprocess(command, Output::Plain,
               [&](std::string_view line) { PlainText::append(line, text); });
    return PlainText(std::move(text));
}

/// Follows the output with markers and listed includes against the plain text: a line that is
/// there is text, whatever it reads as, and one that is not is the compiler's own.
class Reading {
public:
    Reading(const CompileCommand& command, const fs::path& folder)
        : plain_(plainText(command)),
          markers_(command.file.string()),
          files_(command.directory, folder) {}

    void read(std::string_view line) {
        if (plain_.take(line)) {
            markers_.text();
        } else if (auto marker = markerOf(line)) {
            markers_.marker(std::move(*marker));
        } else if (auto include = includeOf(line)) {
            const Place place = markers_.include();
            if (const auto& file = files_.find(place.file)) {
                include->file = *file;
                include->line = place.line;
                includes_.push_back(std::move(*include));
            }
        } else {
            followed_ = false;
        }
    }

    bool followed() const { return followed_ && markers_.followed() && plain_.taken(); }
    std::vector<Include>& includes() { return includes_; }

private:
    PlainText plain_;
    LineMarkers markers_;
    LayerFiles files_;
    std::vector<Include> includes_;
    bool followed_ = true;
};

}  // namespace

// A raw string literal comes out as it is written, and a macro may make a line of '#' and other
// words, so a line of the text may read as an include or a marker. Of the compiler's two
// outputs, with its own lines and without, only the lines that the first adds are its own.
std::vector<Include> directIncludes(const CompileCommand& command, const fs::path& folder) {
    Reading reading(command, folder);
    preprocess(command, Output::Listed, [&](std::string_view line) { reading.read(line); });
    if (!reading.followed()) {
        throw std::runtime_error("cannot follow the line markers in the preprocessed " +
                                 sourceOf(command).string());
    }
    return std::move(reading.includes());
}

}  // namespace velmor::layers
