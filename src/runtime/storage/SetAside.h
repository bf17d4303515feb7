#pragma once

#include <filesystem>

#include "runtime/storage/FileRead.h"

namespace rt {

struct Aside {
    enum class Outcome {
        SetAside,
        /// Another file stands at the name now, or none does. Read what stands there now.
        Gone,
        /// The folder cannot be written, or all the names for set-aside files are taken.
        Failed,
    };

    Outcome outcome;
    std::filesystem::path name;  ///< Where the file went, when it was set aside.
};

/// Renames the file that was read as `read`, a link itself rather than what it leads to, to the
/// first name of the form FILE.unreadable-N that is free. It replaces nothing, provided that
/// those who set files aside in the folder take turns, as the folder's lock has them do.
Aside setAside(const std::filesystem::path& file, const FileIdentity& read);

}  // namespace rt
