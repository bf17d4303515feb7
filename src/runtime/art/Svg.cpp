/*
 * Prepares SVG for the rasteriser and extracts the text that is drawn separately. `load` parses a
 * file, drops its `<defs>` and replaces each `<use>` by a copy of its target, going on into the
 * copies. `readTextAreas` then works on such an expanded document, where fonts, colours and
 * alignment can be inherited from the groups around a text.
 */
#include "runtime/art/Svg.h"

#include <charconv>
#include <map>
#include <sstream>
#include <stdexcept>

#include "runtime/Assets.h"
#include "runtime/text/BitmapFont.h"
#include "runtime/text/PixelFont.h"

namespace rt::svg {
namespace {

std::string_view asset(const std::string& file) {
    // A missing asset becomes empty text, which `parse` rejects because it has no root element;
    // both cases thus end in the same exception.
    return findAsset("clips/" + file).value_or("");
}

pugi::xml_document parse(const std::string& file, std::string_view text) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) throw std::runtime_error(file + ": " + result.description());
    return document;
}

/// Resolves references of the forms "#id" and "file.svg#id".
class UseExpander {
public:
    /// `file` is where the content of `node` was written.
    void expandBelow(pugi::xml_node node, const std::string& file) {
        for (pugi::xml_node child : node.children()) {
            if (child.name() == std::string_view("use")) {
                expand(child, file);
            } else {
                expandBelow(child, file);
            }
        }
    }

private:
    void expand(pugi::xml_node use, const std::string& file) {
        const std::string reference = use.attribute("href").value();
        const std::size_t mark = reference.find('#');
        // "#wheel" refers to the current file, while "parts.svg#wheel" gives the source
        // "parts.svg" and the id "wheel".
        const std::string source = mark == 0 ? file : reference.substr(0, mark);

        // The element becomes a group in place and keeps its own name and transform. The inner
        // group adds the shift, so x="5" without a y gives "translate(5 0)" inside that transform.
        use.set_name("g");
        pugi::xml_node placed = use.append_child("g");
        const std::string shift = std::string("translate(") + use.attribute("x").as_string("0") +
                                  " " + use.attribute("y").as_string("0") + ")";
        placed.append_attribute("transform") = shift.c_str();
        // Without its id the copy does not count as a second child named after the original.
        placed.append_copy(find(source, reference.substr(mark + 1))).remove_attribute("id");
        // References inside the copy are relative to the file it came from, not to the one that
        // uses it.
        expandBelow(placed, source);
    }

    pugi::xml_node find(const std::string& file, const std::string& id) {
        // Searches a separate parse of the asset, because the document being expanded has already
        // lost its `<defs>`. The parse is kept for later references to the same file.
        if (!files_.contains(file)) files_.emplace(file, parse(file, asset(file)));
        const pugi::xml_node found = files_.at(file).find_node(
            [&](pugi::xml_node node) { return node.attribute("id").value() == id; });
        if (!found) throw std::runtime_error(file + " has no #" + id);
        return found;
    }

    std::map<std::string, pugi::xml_document> files_;
};

// Gives the attribute of the nearest element that has it, starting with the node itself. If there
// is none, the result is a null attribute, which reads as empty text or the caller's default.
pugi::xml_attribute inherited(pugi::xml_node node, const char* name) {
    while (node && !node.attribute(name)) node = node.parent();
    return node.attribute(name);
}

/// Reads "#RRGGBB".
std::optional<Rgb> readColor(pugi::xml_attribute attribute) {
    const std::string_view text = attribute.value();
    // A missing attribute or a word such as "none" means no colour, which lets the caller choose:
    // black for the text, the text colour for the first line, no shadow at all.
    if (!text.starts_with('#')) return std::nullopt;
    Rgb color = 0;
    std::from_chars(text.data() + 1, text.data() + text.size(), color, 16);
    return color;
}

TextArea::Align readAlign(pugi::xml_attribute attribute) {
    const std::string_view text = attribute.value();
    if (text == "center") return TextArea::Align::Center;
    // "after" is the word that `display-align` uses for the end; unknown or absent values mean the
    // start.
    return text == "end" || text == "after" ? TextArea::Align::End : TextArea::Align::Start;
}

class TextAreaReader {
public:
    TextArea read(pugi::xml_node node) {
        const auto number = [&](const char* name) { return node.attribute(name).as_int(); };
        const Rgb color = readColor(inherited(node, "fill")).value_or(0);
        return {.name = std::string(nameOf(node)),
                .text = node.child_value(),
                .box = {number("x"), number("y"), number("width"), number("height")},
                .settings = readSettings(node),
                .across = readAlign(inherited(node, "text-align")),
                .down = readAlign(inherited(node, "display-align")),
                .color = color,
                .firstLineColor = readColor(inherited(node, "data-heading-fill")).value_or(color),
                .shadowColor = readColor(inherited(node, "data-shadow"))};
    }

private:
    // Pairs sizes with increments by position. Sizes "20 16 12" with increments "24 20" give
    // 20/24, 16/20 and 12/16, the last from 12 * 4 / 3. Once reading an increment fails, the
    // stream stays failed and the remaining sizes use that ratio too.
    std::vector<TextArea::Setting> readSettings(pugi::xml_node node) {
        const std::string family = inherited(node, "font-family").value();
        std::istringstream sizes(inherited(node, "font-size").as_string("14"));
        std::istringstream increments(inherited(node, "line-increment").value());
        std::vector<TextArea::Setting> settings;
        for (int size = 0; sizes >> size;) {
            int increment = 0;
            if (!(increments >> increment)) increment = size * 4 / 3;
            settings.push_back({font(family, size), increment});
        }
        if (settings.empty()) throw std::runtime_error("text area with a malformed font-size");
        return settings;
    }

    std::shared_ptr<const Font> font(const std::string& family, int size) {
        if (family.empty()) return std::make_shared<PixelFont>(size);
        // A face is loaded once per family and then scaled for each size, which is why one reader
        // serves the whole document.
        if (!faces_.contains(family)) faces_.emplace(family, BitmapFont::embedded(family));
        return std::make_shared<BitmapFont>(faces_.at(family).atSize(size));
    }

    std::map<std::string, BitmapFont> faces_;
};

}  // namespace

pugi::xml_document load(const std::string& file) {
    return load(file, asset(file));
}

pugi::xml_document load(const std::string& file, std::string_view text) {
    pugi::xml_document document = parse(file, text);
    document.document_element().remove_child("defs");
    UseExpander().expandBelow(document, file);
    return document;
}

std::string_view nameOf(pugi::xml_node element) {
    // `data-name` wins over `id`, so elements that need different ids can share a name.
    return element.attribute("data-name").as_string(element.attribute("id").value());
}

std::vector<TextArea> readTextAreas(const pugi::xml_document& document) {
    pugi::xpath_node_set nodes = document.select_nodes("//textArea");
    // An XPath result has no guaranteed order; sorting puts it in document order, in which SVG
    // paints.
    nodes.sort();
    TextAreaReader reader;
    std::vector<TextArea> areas;
    for (const pugi::xpath_node& found : nodes) areas.push_back(reader.read(found.node()));
    return areas;
}

}  // namespace rt::svg
