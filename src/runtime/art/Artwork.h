#pragma once

#include <functional>
#include <map>
#include <pugixml.hpp>
#include <set>

#include "runtime/art/TextArea.h"

namespace rt {

/// One SVG file as the clips made from it share it. assets/clips/README.md describes the format.
class Artwork {
public:
    using Names = std::set<std::string, std::less<>>;

    /// What shows when some children are hidden.
    struct View {
        Bitmap shapes;
        std::vector<TextArea> texts;
    };

    /// From the asset "clips/<name>.svg". Throws `std::runtime_error` when it is malformed.
    explicit Artwork(std::string_view name);
    /// From SVG text, which may refer to the embedded files as the assets can.
    Artwork(std::string_view name, std::string_view svgText);

    /// The width and height that the file states, with their fractions cut.
    Size size() const;
    bool hasChild(std::string_view name) const { return children_.contains(name); }
    /// In the order of the file.
    const std::vector<std::string>& frameLabels() const { return frameLabels_; }

    /// Rasterised on first use and kept. With `only`, all that lies outside that child is hidden.
    const View& view(const Names& hidden, const std::string& only = {}) const;

private:
    explicit Artwork(pugi::xml_document document);
    View render(const Names& hidden, const std::string& only) const;

    pugi::xml_document document_;
    Names children_;
    std::vector<std::string> frameLabels_;
    mutable std::map<std::pair<Names, std::string>, View> views_;
};

}  // namespace rt
