#include "layers/LayerFiles.h"

#include <algorithm>

namespace velmor::layers {
namespace fs = std::filesystem;

LayerFiles::LayerFiles(fs::path directory, fs::path folder)
    : directory_(std::move(directory)), folder_(std::move(folder)) {}

const std::optional<fs::path>& LayerFiles::find(std::string_view name) {
    auto [known, added] = files_.try_emplace(std::string(name));
    if (added) known->second = lookUp(directory_ / name);
    return known->second;
}

// Each folder that the path goes through, from the root, may be the layer's, or a link to it.
// A path that climbs with ".." is taken whole, as the system resolves it.
std::optional<fs::path> LayerFiles::lookUp(const fs::path& file) {
    if (std::ranges::find(file, "..") != file.end()) {
        const fs::path resolved = fs::weakly_canonical(file);
        if (!isBelow(resolved, folder_)) return std::nullopt;
        return resolved.lexically_relative(folder_);
    }
    fs::path folder;
    for (auto part = file.begin(); part != file.end() && std::next(part) != file.end(); ++part) {
        folder /= *part;
        auto [known, added] = isLayer_.try_emplace(folder.string());
        if (added) known->second = fs::weakly_canonical(folder) == folder_;
        if (known->second) return file.lexically_relative(folder);
    }
    return std::nullopt;
}

bool isBelow(const fs::path& path, const fs::path& folder) {
    const auto [inFolder, inPath] = std::ranges::mismatch(folder, path);
    return inFolder == folder.end() && inPath != path.end();
}

}  // namespace velmor::layers
