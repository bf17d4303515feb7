#include "host/desktop/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace host {
namespace fs = std::filesystem;
namespace {

fs::path absoluteOrNone(const char* path) {
    const fs::path candidate = path ? path : "";
    return candidate.is_absolute() ? candidate : fs::path();
}

/// The home folder of the user who runs the game; empty when the database has none.
std::string homeOfThisUser() {
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found) {
        return {};
    }
    return found->pw_dir ? found->pw_dir : "";
}

}  // namespace

fs::path dataFolderFrom(const char* dataHome, const char* home,
                        const std::function<std::string()>& homeInUserDatabase) {
    fs::path base = absoluteOrNone(dataHome);
    if (base.empty()) {
        fs::path homeFolder = absoluteOrNone(home);
        if (homeFolder.empty()) homeFolder = absoluteOrNone(homeInUserDatabase().c_str());
        if (homeFolder.empty()) return {};
        base = homeFolder / ".local/share";
    }
    return base / "velmor";
}

fs::path findDataFolder() {
    return dataFolderFrom(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), homeOfThisUser);
}

}  // namespace host
