#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace velmor::layers {

/// Runs `arguments`, the first of which names the program or is found on the PATH, in
/// `directory`, and hands each line of its standard output to `take` as it comes, without the
/// line end. Its standard input is the caller's, and what it writes to its standard error goes
/// to `errors`. True when it ran and exited with success.
bool runForLines(const std::filesystem::path& directory, const std::vector<std::string>& arguments,
                 const std::function<void(std::string_view)>& take, std::string& errors);

}  // namespace velmor::layers
