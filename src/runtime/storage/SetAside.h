#pragma once

#include <filesystem>

#include "runtime/storage/FileRead.h"

namespace rt {

struct Aside {
    enum class Outcome {
        SetAside,
        /// The file is no longer at its name: another copy of the game has set it aside, or
        /// has written a new one there. Read what stands there now.
        Gone,
        /// The folder cannot be written.
        Failed,
    };

    Outcome outcome;
    std::filesystem::path name;  ///< Where the file went, when it was set aside.
};

/// Renames the file that was read as `read` to a name that is not in use, and never replaces
/// what stands at a name. Another file that stands at its name by now, such as a new store that
/// another copy of the game wrote after it set the same file aside, stays there. Should one come
/// between the look and the rename, it is put back, or let go when a newer one has taken its name
/// in the meantime.
Aside setAside(const std::filesystem::path& file, const FileIdentity& read);

}  // namespace rt
