#pragma once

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

/// The same for this process.
std::filesystem::path findDataFolder();

}  // namespace host
