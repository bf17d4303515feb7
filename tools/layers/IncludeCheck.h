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

/// Reports once, as "file:line: reason", each include in a file below `folder` that is neither
/// of the standard library nor allowed, or that climbs out of its folder with "..". False when
/// there is one.
///
/// The compiler tells the includes: it preprocesses each source below `folder` that the
/// compilation database `database` holds, with the source's own options. So a header is checked
/// only when such a source includes it, and an include only in a group that the compiler keeps,
/// not in one under `#if 0`. Throws when a source cannot be preprocessed, or there is none.
bool checkIncludes(const std::filesystem::path& database, const std::filesystem::path& folder,
                   const AllowedIncludes& allowed, std::ostream& messages);

}  // namespace velmor::layers
