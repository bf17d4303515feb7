#include "runtime/storage/SetAside.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdio>
#include <string>

namespace rt {
namespace fs = std::filesystem;
namespace {

constexpr int kMostAsides = 1000;

/// False, with `errno` EEXIST, when something stands at `to` already: another copy of the game
/// may be setting a file aside at the same moment.
bool renameWithoutReplacing(const fs::path& from, const fs::path& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL) return false;
    // The file system has no such rename.
    std::error_code error;
    if (fs::exists(to, error)) {
        errno = EEXIST;
        return false;
    }
    fs::rename(from, to, error);
    errno = error.value();
    return !error;
}

/// Undoes a rename that took a file written at `file` after it was looked at. When yet another
/// file stands there now, the one taken is older than it and is let go.
void putBack(const fs::path& taken, const fs::path& file) {
    if (!renameWithoutReplacing(taken, file) && errno == EEXIST) {
        std::error_code ignored;
        fs::remove(taken, ignored);
    }
}

}  // namespace

Aside setAside(const fs::path& file, const FileIdentity& read) {
    for (int number = 1; number <= kMostAsides; ++number) {
        if (identityOf(file) != read) return {Aside::Outcome::Gone, {}};
        fs::path aside = file.string() + ".unreadable-" + std::to_string(number);
        if (!renameWithoutReplacing(file, aside)) {
            if (errno == EEXIST) continue;
            return {errno == ENOENT ? Aside::Outcome::Gone : Aside::Outcome::Failed, {}};
        }
        // Another copy may have written a new file at the name between the look and the rename.
        if (identityOf(aside) == read) return {Aside::Outcome::SetAside, std::move(aside)};
        putBack(aside, file);
        return {Aside::Outcome::Gone, {}};
    }
    return {Aside::Outcome::Failed, {}};
}

}  // namespace rt
