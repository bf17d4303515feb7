#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace rt {

/// Which file a name stands for, a link being a file of its own rather than the one that it
/// leads to. It stays with the file through renames; a file written anew at the name has another.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

/// What stands at `name` now; none when nothing does.
std::optional<FileIdentity> identityOf(const std::filesystem::path& name);

/// A file as it was read.
struct FileRead {
    enum class Outcome {
        Missing,
        Read,
        TooLarge,    ///< Left unread.
        Unreadable,  ///< It is there, and it is no regular file, or it cannot be opened or read.
        /// Whether it is there, or what it holds, cannot be told now: for a reason that passes,
        /// such as too many open files or too little memory, or as its folder cannot be searched.
        NotNow,
    };

    Outcome outcome = Outcome::Missing;
    FileIdentity identity;  ///< Of what stood at the name when it was read.
    std::string contents;   ///< When it was read.
    std::error_code error;  ///< Why it could not be read, when that is known.
};

/// Whether a call that failed with `error` may well succeed when it is made again: such an error
/// says nothing of the file.
bool isPassing(std::error_code error);

/// Reads a regular file whole when it holds at most `largest` bytes, following a link. It never
/// waits: a pipe or another special file at the name is unreadable.
FileRead readFile(const std::filesystem::path& name, std::size_t largest);

}  // namespace rt
