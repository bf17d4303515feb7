#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace velmor::layers {

/// The files of a layer among those that a compiler names, as it found them: below a folder of
/// the include path, and maybe through a link to the layer's folder.
class LayerFiles {
public:
    /// `directory` is where the compiler runs, and `folder` the layer's, canonical.
    LayerFiles(std::filesystem::path directory, std::filesystem::path folder);

    /// The path below the layer's folder of the file that the compiler names `name`; none for
    /// a file of no layer. A file counts by the folder that it stands in and not by what it may
    /// be a link to, so that a link in the layer to a header of another is the layer's.
    const std::optional<std::filesystem::path>& find(std::string_view name);

private:
    std::optional<std::filesystem::path> lookUp(const std::filesystem::path& file);

    std::filesystem::path directory_;
    std::filesystem::path folder_;
    std::unordered_map<std::string, std::optional<std::filesystem::path>> files_;
    std::unordered_map<std::string, bool> isLayer_;  ///< Of the folders looked at.
};

/// Whether `path` lies below `folder`, as written: part by part, without looking at the files.
bool isBelow(const std::filesystem::path& path, const std::filesystem::path& folder);

}  // namespace velmor::layers
