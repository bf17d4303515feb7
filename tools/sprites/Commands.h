#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace velmor::sprites {

/// Runs a command line, given without the program's name, and returns the exit status.
int runCommand(const std::vector<std::string>& arguments, std::ostream& messages);

}  // namespace velmor::sprites
