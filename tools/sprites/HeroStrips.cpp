/*
 * Composes the hero from separate sprite entries and lays his actions out as strips, one cell per
 * tick. A Pose maps entry names to Tracks; the pose functions build it from an action, a facing
 * and a grade of gear, mostly by varying what swordPose returns. stack then draws one tick of a
 * pose back to front, and film repeats that for a run of ticks. Motion names are put together from
 * words in the tables, so those words have to match the names in the sprite files.
 */
#include "sprites/HeroStrips.h"

#include <map>

namespace velmor::sprites {
namespace {

// One entry of the library and where it is drawn. The order in kLayers decides what covers what.
struct Layer {
    const char* entry;
    Point offset;
};

/// Back to front, with offsets from the body's top left corner.
constexpr Layer kLayers[] = {
    {"boots", {0, 10}},       {"kel", {0, 0}},      {"armor", {5, 6}},       {"helm", {0, 0}},
    {"originalItem", {0, 0}}, {"hand", {0, 0}},     {"swordFront", {0, 0}},  {"swordLeft", {-3, 0}},
    {"swordRight", {5, 0}},   {"swordUp", {4, -4}}, {"shieldFront", {0, 4}},
};
// Leaves room for the layers that reach furthest left and up: swordLeft at 3 - 3 = 0 and swordUp
// at 4 - 4 = 0.
constexpr Point kBodyOrigin{3, 4};
constexpr int kStageWidth = 23;
constexpr int kStageHeight = 24;

/// The words that the layers' motion names use for one facing.
struct Facing {
    std::string word, boots, side, ornament;
    /// Where on the screen his left side is, which the shield guards while the sword is drawn.
    std::string leftHand;
};
const Facing kFacings[] = {
    {"Front", "down", "front", "Front", "right"},
    {"Right", "right", "right", "Right", "up"},
    {"Up", "up", "back", "Back", "left"},
    {"Left", "left", "left", "Left", "down"},
};

// `grade` ends the names of sword and shield motions, while `hyper` picks between variants of the
// boots, armour, helmet and hand.
struct Gear {
    std::string grade;
    /// Helmet, armour, gauntlet and jet boots.
    bool hyper;
};
const Gear kGears[] = {{"1", false}, {"2", false}, {"3", true}};

// Something worn on the head: `entry` is the layer that shows it, and `prefix` plus the facing's
// ornament word names the motion, as in "rukaBack" for the hero facing up.
struct Ornament {
    std::string title, entry, prefix;
};
const Ornament kOrnaments[] = {{"mask", "helm", "ruka"}, {"flower", "originalItem", "flower"}};

/// What one layer shows: the frame `first`, and one more for every `ticksPerFrame` (0: held).
struct Track {
    std::string motion;
    int ticksPerFrame = 0;
    int first = 0;
};
using Pose = std::map<std::string, Track>;

/// Empty where the layer lacks the motion, as in the game.
Picture layerPicture(const Sprite& sprite, const Track& track, int tick) {
    const Motion* motion = findNamed(sprite.motions, track.motion);
    if (!motion) return {};
    const int count = std::ssize(motion->frames);
    // With first = 1 and two ticks per frame, tick 5 shows frame 1 + 5 / 2 = 3. The check for 0
    // also keeps held tracks from dividing by zero.
    const int index = track.first + (track.ticksPerFrame ? tick / track.ticksPerFrame : 0);
    // A looping motion wraps round, and any other stays on its last frame. Both need a motion with
    // at least one frame.
    return sprite.draw(motion->frames[motion->loops ? index % count : std::min(index, count - 1)]);
}

Picture stack(Library& library, const Pose& pose, int tick) {
    Picture stage(kStageWidth, kStageHeight);
    // Follows kLayers and not the pose, because the map is sorted by name and would stack the
    // layers in the wrong order. Layers that the pose does not mention are skipped.
    for (const auto& [entry, offset] : kLayers) {
        if (!pose.contains(entry)) continue;
        stage = stage.with(layerPicture(library.get(entry), pose.at(entry), tick),
                           {kBodyOrigin.x + offset.x, kBodyOrigin.y + offset.y});
    }
    return stage;
}

Strip film(Library& library, const std::string& title, const Pose& pose, int ticks) {
    Strip strip{title, {}};
    for (int tick = 0; tick < ticks; ++tick)
        strip.cells.push_back({"", stack(library, pose, tick)});
    return strip;
}

/// `pace` is 1 to play the action and 0 to hold its first frame.
Pose swordPose(const std::string& action, const Facing& facing, const Gear& gear, int pace) {
    // The digit that ends the armour's and the hand's motion names.
    const std::string hyper = gear.hyper ? "1" : "0";
    // For "swing", Front, grade 2 and pace 1, kel plays "swingFront", hand "swingFront0",
    // swordFront "swing2" and shieldFront "swingFront2". Only the sword layer of this facing is in
    // the pose. The shield changes frame every second tick; at pace 0 its 2 * 0 holds it like the
    // rest.
    return {
        {"boots", {"walk" + facing.boots + (gear.hyper ? "H" : "")}},
        {"kel", {action + facing.word, pace}},
        {"armor", {facing.side + hyper}},
        {"helm", {gear.hyper ? facing.side : "none"}},
        {"hand", {action + facing.word + hyper, pace}},
        {"sword" + facing.word, {action + gear.grade, pace}},
        {"shieldFront", {action + facing.word + gear.grade, 2 * pace}},
    };
}

Pose walkPose(const Facing& facing, const Gear& gear, bool swordDrawn) {
    // The first frame of "close" serves as the drawn sword and the first of "open" as the sheathed
    // one, both held while only the boots move.
    Pose pose = swordPose(swordDrawn ? "close" : "open", facing, gear, 0);
    pose["boots"].ticksPerFrame = 1;
    // With the sword sheathed the hand swings along with the steps, so its held motion is
    // replaced.
    if (!swordDrawn) pose["hand"] = {"walk" + facing.word + (gear.hyper ? "1" : "0"), 1};
    return pose;
}

Pose whirlwindPose(const Gear& gear) {
    Pose pose = swordPose("close", kFacings[0], gear, 0);
    // Names the hyper boots' motion outright, so it is the same for every grade.
    pose["boots"] = {"walkdownH", 1};
    pose["hand"] = pose["swordFront"] = {"tornesk", 1};
    // Holds the shield on its second frame, since its track has 0 ticks per frame.
    pose["shieldFront"].first = 1;
    return pose;
}

/// The half-sheathed pose of a floor's start, played to its end.
Pose startPose(const Gear& gear) {
    Pose pose = swordPose("close", kFacings[0], gear, 1);
    // Starts where "close" stands at tick 2: frame 2 for the layers that change every tick, and
    // frame 1 for the shield, which takes two ticks per frame. The layers therefore stay in step
    // as the motion runs on.
    pose["kel"].first = pose["hand"].first = pose["swordFront"].first = 2;
    pose["shieldFront"].first = 1;
    return pose;
}

/// Each facing sheathed and drawn, captioned with the side that the shield guards.
Strip guardStrip(Library& library, const Gear& gear) {
    Strip strip{"the side that the shield guards, grade " + gear.grade, {}};
    // Gives eight cells, two for each facing: the sheathed one captioned with the facing, the
    // drawn one with the guarded side.
    for (const Facing& facing : kFacings) {
        strip.cells.push_back({facing.boots, stack(library, walkPose(facing, gear, false), 0)});
        strip.cells.push_back({facing.leftHand, stack(library, walkPose(facing, gear, true), 0)});
    }
    return strip;
}

Strip ornamentStrip(Library& library, const Gear& gear, const Ornament& ornament) {
    Strip strip{ornament.title + ", grade " + gear.grade, {}};
    for (const Facing& facing : kFacings) {
        Pose pose = walkPose(facing, gear, false);
        // Replaces the helmet's track for the mask, but adds a layer for the flower, since
        // walkPose sets no originalItem.
        pose[ornament.entry] = {ornament.prefix + facing.ornament};
        strip.cells.push_back({"", stack(library, pose, 0)});
    }
    return strip;
}

void addActions(Library& library, const Facing& facing, const Gear& gear,
                std::vector<Strip>& strips) {
    const auto add = [&](const std::string& action, const Pose& pose, int ticks) {
        strips.push_back(
            film(library, action + ' ' + facing.boots + ", grade " + gear.grade, pose, ticks));
    };
    // The last argument is the number of ticks, and so of cells. Where it exceeds a motion's
    // length, the motion wraps or holds its last frame.
    add("walk", walkPose(facing, gear, false), 4);
    add("draw", swordPose("open", facing, gear, 1), 7);
    add("march", walkPose(facing, gear, true), 2);
    add("sheathe", swordPose("close", facing, gear, 1), 7);
    add("swing", swordPose("swing", facing, gear, 1), 13);
}

void addGear(Library& library, const Gear& gear, std::vector<Strip>& strips) {
    for (const Facing& facing : kFacings) addActions(library, facing, gear, strips);
    strips.push_back(film(library, "start, grade " + gear.grade, startPose(gear), 5));
    strips.push_back(film(library, "whirlwind, grade " + gear.grade, whirlwindPose(gear), 5));
    for (const Ornament& ornament : kOrnaments)
        strips.push_back(ornamentStrip(library, gear, ornament));
}

}  // namespace

// The guard strips of all grades come first, for comparison side by side. Each grade then adds 4 x
// 5 actions, a start, a whirlwind and 2 ornaments, which is 24 strips, so the total is 3 + 3 x 24
// + 6 = 81.
std::vector<Strip> heroStrips(Library& library) {
    std::vector<Strip> strips;
    for (const Gear& gear : kGears) strips.push_back(guardStrip(library, gear));
    for (const Gear& gear : kGears) addGear(library, gear, strips);
    // These poses hold the kel layer alone, so no gear is drawn over it.
    for (const char* motion : {"pf01", "pf11", "pf21", "pf22", "pf31", "pf32"}) {
        strips.push_back(
            film(library, std::string("puff suit ") + motion, {{"kel", {motion, 1}}}, 2));
    }
    return strips;
}

}  // namespace velmor::sprites
