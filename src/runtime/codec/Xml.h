#pragma once

#include <pugixml.hpp>
#include <string_view>

namespace rt {

using XmlDocument = pugi::xml_document;
using XmlNode = pugi::xml_node;

/// Malformed text gives an empty document; missing children and attributes read as empty or 0.
inline XmlDocument parseXml(std::string_view text) {
    XmlDocument document;
    if (!document.load_buffer(text.data(), text.size())) document.reset();
    return document;
}

}  // namespace rt
