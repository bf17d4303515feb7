#include "runtime/storage/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <algorithm>
#include <cerrno>
#include <thread>

namespace rt {
namespace {

/// Tries to lock the open folder until it is held, until a try fails for another reason than
/// that it is held, or until `patience` has passed; gives the error of the last try, or 0. There
/// is no waiting lock with a time limit, so it tries again and again, at first often, as the
/// others hold it for a few milliseconds at most.
int lockWithin(int folder, std::chrono::milliseconds patience) {
    std::chrono::microseconds pause(100), waited(0);
    while (::flock(folder, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if ((error != EWOULDBLOCK && error != EINTR) || waited >= patience) return error;
        std::this_thread::sleep_for(pause);
        waited += pause;
        pause = std::min(pause * 2, std::chrono::microseconds(10'000));
    }
    return 0;
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder, std::chrono::milliseconds patience)
    : folder_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    const int error = folder_ ? lockWithin(folder_.get(), patience) : errno;
    if (error == 0) {
        outcome_ = Outcome::Held;
        return;
    }
    outcome_ = folder_ && (error == EWOULDBLOCK || error == EINTR) ? Outcome::Busy : Outcome::None;
    error_ = std::error_code(error, std::generic_category());
}

}  // namespace rt
