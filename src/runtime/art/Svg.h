#pragma once

#include <pugixml.hpp>

#include "runtime/art/TextArea.h"

/// The parts of SVG that the rasteriser leaves to us.
namespace rt::svg {

/// The asset "clips/<file>", with a copy in place of every `<use>` and without its `<defs>`.
/// Throws `std::runtime_error` when it, or something that it uses, is missing or malformed.
pugi::xml_document load(const std::string& file);
/// The same for `text`, written as if it were the asset "clips/<file>".
pugi::xml_document load(const std::string& file, std::string_view text);

/// Empty for an element that is no named child.
std::string_view nameOf(pugi::xml_node element);

/// Every `<textArea>`, in drawing order.
std::vector<TextArea> readTextAreas(const pugi::xml_document& document);

}  // namespace rt::svg
