#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace velmor::layers {

/// The command line "FOLDER HEADER...". Reports, as "file:line: reason", each header that a
/// source below FOLDER includes and that is neither of the standard library nor a HEADER. A HEADER
/// that ends in "/", such as "runtime/", stands for all the headers below it, and one such as
/// "pugixml.hpp@codec/Xml.h" lets only that file below FOLDER include it. An include that names no
/// header, or climbs out of its folder with "..", is reported too. Gives the exit status.
int runCheck(const std::vector<std::string>& arguments, std::ostream& messages);

}  // namespace velmor::layers
