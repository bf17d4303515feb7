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
    enum class Outcome {
        Held,
        /// Another copy held it all the time that this one waited: it may be stopped in the
        /// middle of its turn, which it will finish when it goes on.
        Busy,
        /// The folder cannot be opened, or this file system locks nothing.
        None,
    };

    /// Far longer than another copy holds the lock to read or write a file, and short enough
    /// that a copy stopped in the middle of its turn does not stop the others for long.
    static constexpr std::chrono::milliseconds kPatience{5000};

    /// Takes the lock of `folder`, waiting up to `patience` for another copy that holds it.
    FolderLock(const std::filesystem::path& folder, std::chrono::milliseconds patience);

    Outcome outcome() const { return outcome_; }
    /// Why it is not held.
    std::error_code error() const { return error_; }

private:
    Descriptor folder_;
    Outcome outcome_ = Outcome::None;
    std::error_code error_;
};

}  // namespace rt
