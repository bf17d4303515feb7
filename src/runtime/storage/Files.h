#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace rt {

/// Gives a file in a folder that is there new contents. A kill or a power cut at any moment leaves
/// the old contents or the new ones, and so do writers at once, in one process or in several:
/// each writes a draft of its own beside the file and renames it over the file.
[[nodiscard]] std::error_code replaceFile(const std::filesystem::path& file,
                                          std::string_view contents);

/// Removes the drafts that writers of `file` left when their process ended in the middle of
/// `replaceFile`. It knows a writer by its process id, so it takes the copies of the game that
/// share the folder to run on one machine, outside containers of their own.
void removeDeadDrafts(const std::filesystem::path& file);

}  // namespace rt
