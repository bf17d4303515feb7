#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace velmor::layers {

/// The includes that a layer is allowed besides the standard library: headers, and folders such
/// as "runtime/", each of which stands for all the headers below it. One such as
/// "pugixml.hpp@codec/Xml.h" allows it only to that file below the layer's folder.
using AllowedIncludes = std::vector<std::string>;

/// Reports, as "file:line: reason", each header that a file below `folder` includes, read as the
/// compiler reads it, and that is neither of the standard library nor allowed. An include that
/// names no header, or climbs out of its folder with "..", is reported too. False when there is
/// one.
bool checkIncludes(const std::filesystem::path& folder, const AllowedIncludes& allowed,
                   std::ostream& messages);

}  // namespace velmor::layers
