#pragma once

#include <chrono>
#include <filesystem>
#include <system_error>

#include "runtime/storage/Descriptor.h"

namespace rt {

/// An advisory lock on a folder, by which copies of the game that share the folder take turns on
/// the files in it. It is the folder's own, so it leaves no file behind, and it is let go when
/// this is destroyed, or when its process ends however it ends.
class FolderLock {
public:
    /// How long a copy that holds the lock may keep the others waiting before they go on without
    /// it: far longer than a read or a write takes, and short enough that a copy stopped while it
    /// holds the lock does not stop the others with it.
    static constexpr std::chrono::milliseconds kLongestWait{5000};

    /// Takes the lock of `folder`, waiting for the copy that holds it. A folder that cannot be
    /// opened, as when it is not there yet, has nothing to lock and gives none, without an error.
    explicit FolderLock(const std::filesystem::path& folder);

    bool held() const { return held_; }
    /// Why the folder was opened but could not be locked; none otherwise.
    std::error_code error() const { return error_; }

private:
    Descriptor folder_;
    bool held_ = false;
    std::error_code error_;
};

}  // namespace rt
