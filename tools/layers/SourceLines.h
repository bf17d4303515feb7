#pragma once

#include <istream>
#include <string>
#include <vector>

namespace velmor::layers {

/// The lines of a C++ source as the preprocessor reads its directives: a line continued with a
/// backslash is joined to the next, which is left empty, and comments are blanks, as is the text
/// of a raw string literal. Line N of the source is element N - 1.
///
/// Exact on ordinary code. It ends a line at a backslash with blanks after it, which g++ joins
/// with a warning, and begins one after a comment that ran on from a line of code, where the
/// compiler goes on with that line.
std::vector<std::string> codeLines(std::istream& source);

}  // namespace velmor::layers
