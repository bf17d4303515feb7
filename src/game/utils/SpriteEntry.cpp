/*
 * Turns one entry string of the sprite table into a SpriteEntry. The string is a set of URL
 * variables: plain ones give name, size and thumbnail, and two encoded ones hold XML with the
 * patterns and the motions. readDescriptor unpacks the XML, and firstChildren limits how many
 * elements are taken from it.
 */
#include "game/utils/SpriteEntry.h"

#include <charconv>

#include "game/utils/cgiManager.h"
#include "runtime/codec/Uri.h"
#include "runtime/codec/Xml.h"

namespace velmor {
namespace {

constexpr std::size_t kMostPatterns = 99;
constexpr std::size_t kMostMotions = 99;

// Reads the leading digits only: "24px" gives 24. Empty text, other text or a number too large for
// an int leaves 0.
int wholeNumber(std::string_view text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Only the exact text "1" is true; "true" or "01" is false.
bool flag(rt::XmlNode node, const char* name) {
    return std::string_view(node.attribute(name).value()) == "1";
}

// Keeps the first ones in document order and silently passes over the rest: of 120 motions with a
// limit of 99, the last 21 are dropped.
std::vector<rt::XmlNode> firstChildren(rt::XmlNode parent, const char* name, std::size_t most) {
    std::vector<rt::XmlNode> nodes;
    for (const rt::XmlNode node : parent.children(name)) {
        if (nodes.size() < most) nodes.push_back(node);
    }
    return nodes;
}

rt::XmlDocument readDescriptor(std::string_view value, const cgiManager& codec) {
    // The sign decoding must come first, since its result is the URI text that is decoded next.
    const std::string xml = rt::decodeUri(codec.decodeSign(value));
    // XML allows a single root, so the wrapper lets a descriptor hold several elements side by
    // side, as the motions do.
    return rt::parseXml("<?xml version=\"1.0\"?><data>" + xml + "</data>");
}

FrameData readFrame(rt::XmlNode node) {
    return {.pattern = node.attribute("p").value(),
            .frip = flag(node, "fp"),
            .updown = flag(node, "ud"),
            .se = node.attribute("se").as_uint(),
            .adjX = node.attribute("ax").as_int(),
            .adjY = node.attribute("ay").as_int(),
            .alpha = node.attribute("a").as_double(),
            .cnt = node.attribute("c").as_uint(),
            .rotate = node.attribute("r").as_uint()};
}

MotionData readMotion(rt::XmlNode node) {
    MotionData motion;
    motion.Name = node.attribute("n").value();
    motion.fps = node.attribute("f").as_uint();
    motion.loop = flag(node, "l");
    // These are child elements named "f", distinct from the attribute "f" that gave the fps above.
    for (const rt::XmlNode frame : firstChildren(node, "f", kMostFrames)) {
        motion.frame.push_back(readFrame(frame));
    }
    return motion;
}

}  // namespace

// The view points into this entry's map, so it must not outlive the entry or a change to that
// pattern.
std::string_view SpriteEntry::pattern(const std::string& patternName) const {
    const auto found = patterns.find(patternName);
    return found == patterns.end() ? std::string_view() : found->second;
}

SpriteEntry readSpriteEntry(std::string_view text, const cgiManager& codec) {
    const rt::UrlVariables values(text);
    SpriteEntry entry;
    entry.name = values.get("n");
    entry.width = wholeNumber(values.get("x"));
    entry.height = wholeNumber(values.get("y"));
    entry.thumbnail = values.get("t");

    const rt::XmlDocument patterns = readDescriptor(values.get("d"), codec);
    for (const auto node : firstChildren(patterns.first_child().child("i"), "p", kMostPatterns)) {
        // A repeated name replaces the earlier text, though both elements count towards the limit.
        entry.patterns[node.attribute("n").value()] = node.child_value();
    }
    const rt::XmlDocument motions = readDescriptor(values.get("m"), codec);
    // Motions lie directly under the root, while patterns sit one level deeper, inside "i".
    for (const auto node : firstChildren(motions.first_child(), "m", kMostMotions)) {
        entry.motions.push_back(readMotion(node));
    }
    return entry;
}

}  // namespace velmor
