#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "runtime/storage/Descriptor.h"

namespace rt {

/// Which file a name stands for. It stays with the file through renames; a file written anew at
/// the name has another.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

/// What stands at `name` now, following links; none when nothing does.
std::optional<FileIdentity> identityOf(const std::filesystem::path& name);

/// A file as it was read, kept open so that no other file can take its identity meanwhile.
struct FileRead {
    enum class Outcome {
        Missing,
        Read,
        TooLarge,  ///< Left unread.
        Unreadable,
    };

    Outcome outcome = Outcome::Missing;
    FileIdentity identity;  ///< Of the file that was there, unless it was missing.
    std::string contents;   ///< When it was read.
    Descriptor open;
};

/// Reads a regular file whole when it holds at most `largest` bytes. It never waits: a pipe or
/// another special file at the name is unreadable.
FileRead readFile(const std::filesystem::path& file, std::size_t largest);

}  // namespace rt
