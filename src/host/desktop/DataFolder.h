#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>

namespace host {

/// The folder in which the game keeps what outlasts a run, as other desktop programs find theirs:
/// `dataHome` (the value of $XDG_DATA_HOME), or else .local/share below the home folder, which is
/// `home` (the value of $HOME) or else what the user database gives. Null stands for unset, and
/// only an absolute path counts. Empty when none of them is one.
std::filesystem::path dataFolderFrom(const char* dataHome, const char* home,
                                     const std::function<std::string()>& homeInUserDatabase);

/// The home folder of `user` in the user database; empty when it has none. The entry is read
/// into `firstTry` bytes, or more where it is longer.
std::string homeInUserDatabase(uid_t user, std::size_t firstTry);

/// The same as `dataFolderFrom` for this process.
std::filesystem::path findDataFolder();

}  // namespace host
