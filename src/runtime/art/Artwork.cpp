/*
 * Holds one parsed SVG document and turns it into views. The constructor collects the child names
 * and frame labels. Each view is rendered from a pruned copy of the document and cached under its
 * hidden names and `only`, so the document itself stays whole for the next combination.
 */
#include "runtime/art/Artwork.h"

#include <sstream>
#include <utility>

#include "runtime/art/Svg.h"
#include "runtime/codec/Picture.h"

namespace rt {
namespace {

void removeChildren(pugi::xml_node parent, const Artwork::Names& hidden) {
    for (pugi::xml_node node = parent.first_child(); node;) {
        // Steps to the next sibling before the child may be removed, since a removed node can no
        // longer lead to it.
        const pugi::xml_node child = std::exchange(node, node.next_sibling());
        if (hidden.contains(svg::nameOf(child))) {
            parent.remove_child(child);
        } else {
            removeChildren(child, hidden);
        }
    }
}

// Climbs from the kept node to the document and clears the siblings at each level. The ancestors
// stay, because their transforms and inherited attributes still apply to the node.
void removeAllAround(pugi::xml_node kept) {
    for (; kept.parent(); kept = kept.parent()) {
        while (kept.previous_sibling()) kept.parent().remove_child(kept.previous_sibling());
        while (kept.next_sibling()) kept.parent().remove_child(kept.next_sibling());
    }
}

}  // namespace

Artwork::Artwork(std::string_view name) : Artwork(svg::load(std::string(name) + ".svg")) {}

Artwork::Artwork(std::string_view name, std::string_view svgText)
    : Artwork(svg::load(std::string(name) + ".svg", svgText)) {}

Artwork::Artwork(pugi::xml_document document) : document_(std::move(document)) {
    for (const pugi::xpath_node& found : document_.select_nodes("//*[@id or @data-name]")) {
        children_.emplace(svg::nameOf(found.node()));
    }
    // Only groups directly under the root count as frames; a nested one is just a child.
    for (const pugi::xpath_node& found : document_.select_nodes("/svg/g[@class='frame']")) {
        frameLabels_.emplace_back(svg::nameOf(found.node()));
    }
}

Size Artwork::size() const {
    const pugi::xml_node root = document_.document_element();
    return {root.attribute("width").as_int(), root.attribute("height").as_int()};
}

const Artwork::View& Artwork::view(const Names& hidden, const std::string& only) const {
    auto key = std::pair(hidden, only);
    auto found = views_.find(key);
    // A map never moves its entries, so references returned earlier stay valid as views are added.
    if (found == views_.end()) found = views_.emplace(std::move(key), render(hidden, only)).first;
    return found->second;
}

Artwork::View Artwork::render(const Names& hidden, const std::string& only) const {
    pugi::xml_document shown;
    shown.reset(document_);
    removeChildren(shown, hidden);
    if (!only.empty()) {
        removeAllAround(shown.find_node([&](auto node) { return svg::nameOf(node) == only; }));
    }
    std::ostringstream text;
    shown.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    // The rasteriser rounds a fractional size up; the clip is cut to its whole pixels.
    Bitmap shapes(size().width, size().height);
    shapes.copy(decodePicture(text.view()), 0, 0);
    // Texts are read from the pruned copy, so those of hidden children are left out.
    return {std::move(shapes), svg::readTextAreas(shown)};
}

}  // namespace rt
