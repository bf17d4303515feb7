#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "sprites/Source.h"
#include "sprites/Sprite.h"

namespace velmor::sprites {

/// A folder of sprite files. Each is read when first asked for, so that an artist can look at one
/// entry while another is broken.
class Library {
public:
    explicit Library(std::filesystem::path folder);

    /// Throws `SourceError`. The reference lasts as long as the library.
    const Sprite& get(const std::string& name);
    /// The entry names in table order. Throws `SourceError` if one is repeated or has no file.
    std::vector<std::string> order() const;
    /// Every reason why the folder does not make a table, each as "file:line: reason".
    std::set<std::string> faults();

private:
    struct Listed {
        std::string name;
        Line line;  ///< In the order file.
    };

    std::vector<Listed> listing() const;
    bool has(const std::string& name) const;
    std::filesystem::path fileOf(const std::string& name) const;
    /// `waiting` holds the entries that cannot be finished before this one.
    const Sprite& load(const std::string& name, std::set<std::string> waiting);
    void checkUniqueId(const Sprite& sprite, std::map<int, std::string>& owners) const;
    void checkThumbnailsFit() const;
    std::set<std::string> unlistedFileFaults() const;

    std::filesystem::path folder_;
    std::map<std::string, Sprite> sprites_;
};

}  // namespace velmor::sprites
