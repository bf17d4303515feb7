#pragma once

#include <istream>
#include <string>
#include <vector>

namespace velmor::layers {

/// The lines of a C++ source as the preprocessor reads its directives: a line continued with a
/// backslash is joined to the next, which is left empty, and comments are blanks, as is the text
/// of a raw string literal. Line N of the source is element N - 1.
std::vector<std::string> codeLines(std::istream& source);

}  // namespace velmor::layers
