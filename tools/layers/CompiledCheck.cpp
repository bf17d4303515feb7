#include "layers/CompiledCheck.h"

#include <algorithm>

#include "layers/LayerFiles.h"

namespace velmor::layers {
namespace {

/// The part of an object's path below its library's folder, such as "codec/Picture.cpp"; empty
/// for an object of another library.
std::string sourceOf(std::string_view object, const std::string& target) {
    const std::string folder = "/" + target + ".dir/";
    const std::size_t at = object.find(folder);
    if (at == object.npos || !object.ends_with(".o")) return "";
    object.remove_prefix(at + folder.size());
    object.remove_suffix(2);
    return std::string(object);
}

}  // namespace

bool checkCompiled(std::istream& listing, const std::string& target,
                   const std::vector<Forbidden>& forbidden, std::ostream& messages) {
    bool clean = true;
    int objects = 0;
    std::string source;
    for (std::string line; std::getline(listing, line);) {
        if (!line.starts_with(' ')) {  // "object: #deps …", then its inputs, indented
            source = sourceOf(line.substr(0, line.find(": ")), target);
            objects += !source.empty();
            continue;
        }
        const std::string header = line.substr(line.find_first_not_of(' '));
        if (source.empty()) continue;
        const bool refused = std::ranges::any_of(forbidden, [&](const Forbidden& rule) {
            return isBelow(header, rule.folder) && rule.exemptSource != source;
        });
        if (!refused) continue;
        messages << source << " was compiled with " << header << ", which " << target
                 << " may not read\n";
        clean = false;
        source.clear();  // The first such header of an object tells enough.
    }
    // An empty listing would pass whatever the layer includes.
    if (objects == 0) messages << "the listing holds no object of " << target << '\n';
    return clean && objects > 0;
}

}  // namespace velmor::layers
