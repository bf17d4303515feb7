#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace velmor::layers {

/// The command line of `velmor-layers`, for `checkIncludes` or, after "--compiled", for
/// `checkCompiled`. Gives the exit status.
int runCheck(const std::vector<std::string>& arguments, std::ostream& messages);

}  // namespace velmor::layers
