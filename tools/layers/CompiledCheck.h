#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace velmor::layers {

/// A folder of headers that a layer's objects may not be compiled with, except the object of
/// `exemptSource`, a path below the layer's folder; empty for none.
struct Forbidden {
    std::string folder;
    std::string exemptSource;
};

/// Reads a listing of what each object was compiled from, as `ninja -t deps` writes it, and
/// reports each object of the library `target` that read a header below a forbidden folder, as
/// "object: reason". False when there is one, or when the listing holds no object of `target`.
bool checkCompiled(std::istream& listing, const std::string& target,
                   const std::vector<Forbidden>& forbidden, std::ostream& messages);

}  // namespace velmor::layers
