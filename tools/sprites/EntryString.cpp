/*
 * Writes a sprite as one line of URL variables: plain fields first, then the thumbnail's pixels,
 * then two XML-like descriptors for the patterns and the motions. Each descriptor is built as
 * plain text and then, if the sprite's flag for it says so, passed through three layers of
 * escaping. The order of fields and attributes is fixed by the code, so equal sprites give equal
 * strings.
 */
#include "sprites/EntryString.h"

#include <map>

#include "game/palette.h"

namespace velmor::sprites {
namespace {

using Substitutions = std::map<char, std::string_view>;

// The layers of the escaped form, innermost first. Names are alphanumeric, so a descriptor holds no
// other character that a layer would have to escape.
const Substitutions kUriEscapes = {{'<', "%3C"}, {'>', "%3E"}, {' ', "%20"}};
// Takes in the '%' signs that the URI layer has just produced, along with the quotes and equals
// signs of the markup.
const Substitutions kCodecWords = {{'%', "_pct_"}, {'"', "_dbl_"}, {'=', "_equal_"}};
// Runs last because the codec words bring in underscores of their own.
const Substitutions kVariableEscapes = {{'_', "%5F"}};

// Makes a single pass: replacements are not scanned again, so a table may map '_' to text without
// looping. Characters that the table lacks are copied as they are.
std::string substitute(std::string_view text, const Substitutions& table) {
    std::string result;
    for (const char& c : text) {
        const auto found = table.find(c);
        result += found == table.end() ? std::string_view(&c, 1) : found->second;
    }
    return result;
}

std::string storedForm(const std::string& descriptor, bool escaped) {
    if (!escaped) return descriptor;
    // Innermost call first. A '<' becomes "%3C", then "_pct_3C" and finally "%5Fpct%5F3C"; a '='
    // is untouched by the first layer, then becomes "_equal_" and "%5Fequal%5F". Changing the
    // order would give a different string.
    return substitute(substitute(substitute(descriptor, kUriEscapes), kCodecWords),
                      kVariableEscapes);
}

std::string attribute(const std::string& name, const std::string& value) {
    return ' ' + name + "=\"" + value + '"';
}

std::string attribute(const std::string& name, int value) {
    return attribute(name, std::to_string(value));
}

/// Column by column, each from top to bottom.
std::string pixelText(const Picture& picture) {
    // For a picture 2 wide and 3 high, characters 0 to 2 are the left column and 3 to 5 the right
    // one. There are no separators, so a reader needs the height to split the text.
    std::string text;
    for (int x = 0; x < picture.width(); ++x) {
        for (int y = 0; y < picture.height(); ++y) {
            text += picture.at(x, y) == Picture::kClear ? kTransparentPixel : picture.at(x, y);
        }
    }
    return text;
}

std::string patternDescriptor(const Sprite& sprite) {
    std::string xml = "<i" + attribute("n", sprite.name) + attribute("px", sprite.width) +
                      attribute("py", sprite.height) + '>';
    for (const auto& [name, picture, stored] : sprite.patterns) {
        // Patterns that are not stored stay out of the descriptor.
        if (!stored) continue;
        // The mark is written only if the sprite asks for it, so a thumbnail can be set without
        // any pattern carrying the attribute.
        const bool marked = sprite.thumbnailMarked && sprite.thumbnail == name;
        xml += "<p" + attribute("n", name) + (marked ? attribute("t", 1) : "") + '>' +
               pixelText(picture) + "</p>";
    }
    return xml + "</i>";
}

std::string frameElement(const Frame& frame) {
    // The values given here as literals are the same for every frame; the others come from the
    // frame.
    return "<f" + attribute("p", frame.pattern) + attribute("c", frame.repeat) +
           attribute("fp", frame.mirrored) + attribute("ud", frame.flipped) + attribute("r", 0) +
           attribute("a", "1.0") + attribute("lt", 0) + attribute("lc", 0) +
           attribute("ax", frame.shift.x) + attribute("ay", frame.shift.y) +
           attribute("se", frame.sound) + "/>";
}

std::string motionDescriptor(const Sprite& sprite) {
    std::string xml;
    for (const Motion& motion : sprite.motions) {
        xml += "<m" + attribute("n", motion.name) + attribute("f", motion.rate) +
               attribute("l", motion.loops) + (motion.sound ? attribute("se", *motion.sound) : "") +
               '>';
        for (const Frame& frame : motion.frames) xml += frameElement(frame);
        xml += "</m>";
    }
    return xml;
}

}  // namespace

std::string entryString(const Sprite& sprite) {
    // Every key is written even if its value is empty, as `t` is for a sprite without a thumbnail.
    return "i=" + std::to_string(sprite.id) + "&n=" + sprite.name +
           "&x=" + std::to_string(sprite.width) + "&y=" + std::to_string(sprite.height) +
           "&g=" + sprite.group + "&k=" + sprite.kind +
           "&t=" + (sprite.thumbnail ? pixelText(sprite.thumbnailPicture()) : "") +
           "&d=" + storedForm(patternDescriptor(sprite), sprite.patternsEscaped) +
           "&m=" + storedForm(motionDescriptor(sprite), sprite.motionsEscaped);
}

}  // namespace velmor::sprites
