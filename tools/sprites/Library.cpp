/*
 * Loads sprites by name from a folder, keeps those already read, and checks the folder as a whole.
 * An order file lists the entries, and listing holds it to names that are unique and have a file.
 * A sprite may be derived from others, so load passes the reader a callback that loads those in
 * turn. faults reads every listed entry and gathers what goes wrong; the thumbnail check relies on
 * the sprites that this leaves loaded.
 */
#include "sprites/Library.h"

#include <algorithm>

#include "game/utils/atlasLayout.h"
#include "runtime/display/MaxRects.h"
#include "sprites/SpriteReader.h"

namespace velmor::sprites {
namespace {

constexpr char kExtension[] = ".sprite";
constexpr char kOrderFile[] = "order.txt";

bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

}  // namespace

Library::Library(std::filesystem::path folder) : folder_(std::move(folder)) {}

const Sprite& Library::get(const std::string& name) {
    // Starts with an empty set, as no other entry is waiting for this one.
    return load(name, {});
}

bool Library::has(const std::string& name) const {
    return std::filesystem::exists(fileOf(name));
}

std::vector<std::string> Library::order() const {
    std::vector<std::string> names;
    for (auto& listed : listing()) names.push_back(std::move(listed.name));
    return names;
}

std::vector<Library::Listed> Library::listing() const {
    std::vector<Listed> entries;
    for (Source source(folder_ / kOrderFile); !source.done();) {
        Line line = source.next();
        std::string name = line.name("an entry's name");
        line.expectDone();
        if (std::ranges::count(entries, name, &Listed::name)) {
            line.fail(quote(name) + " is repeated");
        }
        if (!has(name)) line.fail("there is no file " + name + kExtension);
        // The line is kept with the name so that a later check can still point at the entry's
        // place in the order file.
        entries.push_back({std::move(name), std::move(line)});
    }
    return entries;
}

std::set<std::string> Library::faults() {
    // A set sorts the messages and merges equal ones. A failed read stores nothing, so a broken
    // sprite fails again for each entry derived from it, yet is reported once. Errors in the order
    // file itself are not gathered here but thrown to the caller.
    std::set<std::string> found = unlistedFileFaults();
    std::map<int, std::string> idOwners;
    for (const auto& name : order()) {
        try {
            checkUniqueId(get(name), idOwners);
        } catch (const SourceError& error) {
            found.insert(error.what());
        }
    }
    try {
        // Has to follow the loop above, because it looks only at sprites already loaded and reads
        // none itself.
        checkThumbnailsFit();
    } catch (const SourceError& error) {
        found.insert(error.what());
    }
    return found;
}

std::filesystem::path Library::fileOf(const std::string& name) const {
    return folder_ / (name + kExtension);
}

// `waiting` holds the names on the current chain of derivation and is passed by value, so that two
// branches may share a base without it looking like a cycle. If a derives from b and b from a,
// loading a reaches b with {a}, and b's request for a then fails because a is waiting.
const Sprite& Library::load(const std::string& name, std::set<std::string> waiting) {
    if (const auto known = sprites_.find(name); known != sprites_.end()) return known->second;
    waiting.insert(name);
    const auto lookUp = [&](const Line& line, const std::string& other) -> const Sprite& {
        if (!has(other)) line.fail("there is no entry " + quote(other));
        if (waiting.contains(other)) line.fail(quote(other) + " is derived from itself");
        return load(other, waiting);
    };
    // Stored only after the whole sprite has been read, so an exception leaves no half-read entry
    // behind.
    return sprites_.emplace(name, readSprite(fileOf(name), lookUp)).first->second;
}

void Library::checkUniqueId(const Sprite& sprite, std::map<int, std::string>& owners) const {
    // emplace keeps the first owner of an id, so the entry that comes later in the order is the
    // one reported.
    const auto [owner, isNew] = owners.emplace(sprite.id, sprite.name);
    if (!isNew)
        throw SourceError(fileOf(sprite.name), 1, quote(owner->second) + " has the same id");
}

/// Packs the thumbnails of the entries read so far in table order, as the game does. One that could
/// not be read ends the packing, since where every later one lands depends on its size.
void Library::checkThumbnailsFit() const {
    rt::MaxRects atlas(kThumbnailAtlas.size, kThumbnailAtlas.padding);
    for (const auto& [name, line] : listing()) {
        const auto sprite = sprites_.find(name);
        if (sprite == sprites_.end()) return;
        if (atlas.place(sprite->second.drawnSize())) continue;
        line.fail(quote(name) + " is the first whose thumbnail finds no room in the thumbnail " +
                  "atlas of " + std::to_string(kThumbnailAtlas.size.width) + " x " +
                  std::to_string(kThumbnailAtlas.size.height));
    }
}

std::set<std::string> Library::unlistedFileFaults() const {
    const auto names = order();
    std::set<std::string> found;
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(folder_)) {
        // extension() includes the dot, as kExtension does, and stem() gives the name without it.
        // Other files in the folder, such as the order file, are passed over.
        if (file.extension() == kExtension && !contains(names, file.stem().string())) {
            // The error is built for its text and not thrown, so that every unlisted file gets
            // reported in the same form as other faults.
            found.insert(SourceError(file, 1, std::string("not listed in ") + kOrderFile).what());
        }
    }
    return found;
}

}  // namespace velmor::sprites
