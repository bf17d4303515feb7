/*
 * Turns the words after "motion" into a name, a rate, a loop flag and a list of frames, taken from
 * the `Line` in that fixed order. A frame word is a pattern's name with modifiers behind it; it is
 * cut at the sign characters, and each piece goes to the reader for its sign. Whatever does not
 * fit throws through the line, so no half-read motion is returned.
 */
#include "sprites/MotionReader.h"

namespace velmor::sprites {
namespace {

constexpr int kMaxRate = 60;
constexpr int kMaxRepeat = 99;
constexpr int kMaxShift = 99;
constexpr int kMaxSound = 999;
constexpr std::string_view kMotionSoundPrefix = "se=";
constexpr std::string_view kModifierSigns = "~@*!";

void readMirrors(const Line& line, std::string_view text, Frame& frame) {
    if (text != "h" && text != "v" && text != "hv") line.fail("a mirror is ~h, ~v or ~hv");
    // The check has left three possible texts, so the first and the last letter decide: "hv" sets
    // both flags, "v" only the second.
    frame.mirrored = text.starts_with('h');
    frame.flipped = text.ends_with('v');
}

Point readShift(const Line& line, std::string_view text) {
    const auto comma = text.find(',');
    if (comma == std::string_view::npos) line.fail("a shift is @DX,DY");
    return {line.toNumber(text.substr(0, comma), "a shift", -kMaxShift, kMaxShift),
            line.toNumber(text.substr(comma + 1), "a shift", -kMaxShift, kMaxShift)};
}

// A sign that occurs twice in one word is read twice, and the later value stands.
void readModifier(const Line& line, char sign, std::string_view text, Frame& frame) {
    if (sign == '~') readMirrors(line, text, frame);
    if (sign == '@') frame.shift = readShift(line, text);
    if (sign == '*') frame.repeat = line.toNumber(text, "a repeat count", 1, kMaxRepeat);
    if (sign == '!') frame.sound = line.toNumber(text, "a sound", 1, kMaxSound);
}

Frame readFrame(const Line& line, std::string_view word) {
    Frame frame;
    // In "walk~h@-2,1" the first sign is at 4, which gives the pattern "walk"; the loop then
    // passes on "h" and "-2,1".
    auto sign = word.find_first_of(kModifierSigns);
    frame.pattern = word.substr(0, sign);
    while (sign != std::string_view::npos) {
        const auto next = word.find_first_of(kModifierSigns, sign + 1);
        // For the last modifier `next` is `npos`, and the piece runs to the end of the word.
        readModifier(line, word[sign], word.substr(0, next).substr(sign + 1), frame);
        sign = next;
    }
    return frame;
}

}  // namespace

Motion readMotion(Line& line) {
    Motion motion;
    motion.name = line.name("a motion's name");
    motion.rate = line.number("a rate", 1, kMaxRate);
    motion.loops = line.oneOf({"once", "loop"}) == "loop";
    // Asking for a word while there are no frames makes a motion without any fail with "expected a
    // frame", even after a sound.
    while (motion.frames.empty() || !line.done()) {
        const std::string word = line.word("a frame");
        // Recognised only ahead of the first frame; later the same word is read as a frame.
        if (motion.frames.empty() && word.starts_with(kMotionSoundPrefix)) {
            motion.sound =
                line.toNumber(word.substr(kMotionSoundPrefix.size()), "a sound", 0, kMaxSound);
        } else {
            motion.frames.push_back(readFrame(line, word));
        }
    }
    return motion;
}

}  // namespace velmor::sprites
