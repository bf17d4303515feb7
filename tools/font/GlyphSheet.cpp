/*
 * Turns a text drawing of pixel letters into a PNG sheet and an XML bitmap font descriptor. The
 * reader collects the glyphs, and a layout pass then gives each its x on the sheet. That pass has
 * to come before both writers, since the bitmap and the descriptor rely on the same positions. Bad
 * input and failed writes end in a std::runtime_error.
 */
#include "font/GlyphSheet.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <pugixml.hpp>
#include <sstream>
#include <vector>

namespace font {
namespace {

constexpr int kGlyphHeight = 8;
constexpr int kNativeSize = 9;
constexpr int kLineHeight = 12;
/// Between letters in a text, and between glyphs on the sheet.
constexpr int kGap = 1;

struct Glyph {
    char character;
    std::vector<std::string> rows;
    int x = 0;  ///< On the sheet.

    // Measured on the first row, so there must be one.
    int width() const { return static_cast<int>(rows.front().size()); }
};

// A source is a series of bands: a line of glyph names, then eight lines that hold one row for
// each of those glyphs, separated by spaces. Blank lines and those starting with "//" may stand
// anywhere between.
class SourceReader {
public:
    explicit SourceReader(const std::string& path) : path_(path), file_(path) {}

    std::vector<Glyph> readAll() {
        std::vector<Glyph> glyphs;
        for (auto names = nextWords(); !names.empty(); names = nextWords()) {
            std::ranges::move(readBand(names), std::back_inserter(glyphs));
        }
        if (glyphs.empty()) fail("no glyphs");
        return glyphs;
    }

private:
    /// Empty at the end of the file.
    std::vector<std::string> nextWords() {
        for (std::string line; std::getline(file_, line);) {
            ++lineNumber_;
            if (line.empty() || line.starts_with("//")) continue;
            std::istringstream words(line);
            return {std::istream_iterator<std::string>(words), {}};
        }
        return {};
    }

    std::vector<Glyph> readBand(const std::vector<std::string>& names) {
        std::vector<Glyph> band;
        for (const std::string& name : names) {
            // Words are split at white space, so the space character needs a name.
            if (name.size() != 1 && name != "space") fail("\"" + name + "\" names no character");
            band.push_back({name == "space" ? ' ' : name.front(), {}});
        }
        for (int row = 0; row < kGlyphHeight; ++row) {
            const auto words = nextWords();
            // A file that ends within a band fails here too, as no words are left to match the
            // glyphs.
            if (words.size() != band.size()) fail("expected one row for each glyph");
            for (std::size_t i = 0; i < band.size(); ++i) addRow(band[i], words[i]);
        }
        return band;
    }

    void addRow(Glyph& glyph, const std::string& row) const {
        // Added before the checks because the width comes from the first row, which is thus
        // compared with itself.
        glyph.rows.push_back(row);
        if (row.find_first_not_of("#.") != std::string::npos) fail("a dot is \"#\" or \".\"");
        if (std::ssize(row) != glyph.width()) fail("rows of unequal width");
    }

    [[noreturn]] void fail(const std::string& message) const {
        throw std::runtime_error(path_ + ":" + std::to_string(lineNumber_) + ": " + message);
    }

    std::string path_;
    std::ifstream file_;
    int lineNumber_ = 0;
};

/// Lines the glyphs up, and gives the width of the sheet.
int place(std::vector<Glyph>& glyphs) {
    // Glyphs 3 and 5 wide land at x = 1 and 5, and the sheet is 11 wide, with a gap at both edges.
    int x = kGap;
    for (Glyph& glyph : glyphs) {
        glyph.x = x;
        x += glyph.width() + kGap;
    }
    return x;
}

void writeBitmap(const std::vector<Glyph>& glyphs, int width, const std::string& path) {
    constexpr int kHeight = kGlyphHeight + 2 * kGap;
    // Starts out all zero, so the gaps stay transparent.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * kHeight);
    for (const Glyph& glyph : glyphs) {
        for (int y = 0; y < kGlyphHeight; ++y) {
            // Set dots are opaque white; with all four bytes equal, the byte order of the machine
            // does not matter.
            std::ranges::transform(glyph.rows[y], &pixels[(y + kGap) * width + glyph.x],
                                   [](char dot) { return dot == '#' ? 0xFFFFFFFF : 0; });
        }
    }
    if (stbi_write_png(path.c_str(), width, kHeight, 4, pixels.data(), 0) == 0) {
        throw std::runtime_error("cannot write " + path);
    }
}

pugi::xml_node addElement(pugi::xml_node parent, const char* name,
                          std::initializer_list<std::pair<const char*, int>> attributes = {}) {
    pugi::xml_node element = parent.append_child(name);
    // Takes integers only; a text attribute is appended to the returned node, as with the face.
    for (const auto& [key, value] : attributes) element.append_attribute(key) = value;
    return element;
}

void writeDescriptor(const std::vector<Glyph>& glyphs, const std::string& face,
                     const std::string& path) {
    pugi::xml_document document;
    const pugi::xml_node font = addElement(document, "font");
    addElement(font, "info", {{"size", kNativeSize}}).append_attribute("face") = face.c_str();
    addElement(font, "common", {{"lineHeight", kLineHeight}, {"base", kGlyphHeight}});
    const pugi::xml_node chars = addElement(font, "chars");
    for (const Glyph& glyph : glyphs) {
        // The id is the character's code, 65 for "A". The advance includes the gap, so a glyph 3
        // wide moves the pen by 4.
        addElement(chars, "char",
                   {{"id", glyph.character},
                    {"x", glyph.x},
                    {"y", kGap},
                    {"width", glyph.width()},
                    {"height", kGlyphHeight},
                    {"xoffset", 0},
                    {"yoffset", 0},
                    {"xadvance", glyph.width() + kGap}});
    }
    if (!document.save_file(path.c_str())) throw std::runtime_error("cannot write " + path);
}

}  // namespace

void writeGlyphSheet(const std::string& source, const std::string& png, const std::string& xml) {
    // Reading finishes before anything is written, so a faulty source leaves existing output
    // untouched.
    std::vector<Glyph> glyphs = SourceReader(source).readAll();
    const int width = place(glyphs);
    writeBitmap(glyphs, width, png);
    // The face is named after the source file, without folder or extension.
    writeDescriptor(glyphs, std::filesystem::path(source).stem(), xml);
}

}  // namespace font
