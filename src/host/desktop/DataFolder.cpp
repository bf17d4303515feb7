/*
 * Finds the save folder by trying the environment first and the user database only when neither
 * variable gives an absolute path. It works out the path and creates nothing.
 */
#include "host/desktop/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <vector>

namespace host {
namespace fs = std::filesystem;
namespace {

/// Far more than an entry of the user database holds.
constexpr std::size_t kLargestEntry = 1 << 20;

fs::path absoluteOrNone(const char* path) {
    // A path must not be built from null. The empty path is not absolute, so unset, empty and
    // relative values all end as empty.
    const fs::path candidate = path ? path : "";
    return candidate.is_absolute() ? candidate : fs::path();
}

}  // namespace

fs::path dataFolderFrom(const char* dataHome, const char* home,
                        const std::function<std::string()>& homeInUserDatabase) {
    fs::path base = absoluteOrNone(dataHome);
    if (base.empty()) {
        fs::path homeFolder = absoluteOrNone(home);
        if (homeFolder.empty()) homeFolder = absoluteOrNone(homeInUserDatabase().c_str());
        if (homeFolder.empty()) return {};
        // A home of /home/user gives /home/user/.local/share/velmor.
        base = homeFolder / ".local/share";
    }
    return base / "velmor";
}

std::string homeInUserDatabase(uid_t user, std::size_t firstTry) {
    // At least one byte, because doubling zero would never make the buffer grow.
    std::vector<char> buffer(std::max<std::size_t>(firstTry, 1));
    passwd entry{};
    passwd* found = nullptr;
    int error = 0;
    while ((error = getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found)) == ERANGE &&
           buffer.size() < kLargestEntry) {
        buffer.resize(buffer.size() * 2);
    }
    if (error != 0 || !found) return {};
    // `pw_dir` points into the buffer, so it is copied into the result before the buffer goes.
    return found->pw_dir ? found->pw_dir : "";
}

fs::path findDataFolder() {
    return dataFolderFrom(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), [] {
        // Only a hint: an entry may be longer.
        const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
        // `sysconf` gives -1 when it has no figure to suggest.
        return homeInUserDatabase(getuid(),
                                  suggested > 0 ? static_cast<std::size_t>(suggested) : 16384);
    });
}

}  // namespace host
