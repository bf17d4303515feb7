/*
 * Builds a table of named yes-or-no tests on the present state of a game. addScreens() adds those
 * on the device, the screen and the overlays; addFloorPlay() adds those on a floor, passing each
 * through addInPlay(), which makes it false without a floor or once that is cleared. Names consist
 * of a group, a space and a member, and the goals of the openings use the same names.
 */
#include "restless/player/situations.h"

#include "game/gameMain/board/mapData.h"
#include "game/gameMain/items/itemDescriptions.h"
#include "game/gameMain/scene/scMain.h"

namespace restless {
namespace {

using namespace velmor;

constexpr Key kScreens[] = {"opening", "title", "start", "floor", "fall", "gameover", "ending"};
constexpr Key kOverlays[] = {"tutorial", "hint",   "selector", "info",
                             "page",     "review", "ad",       "achievements"};
constexpr Key kDevices[] = {devices::android, devices::iphone};
constexpr Key kBossForms[] = {keys::velmor1, keys::velmor2, keys::velmor3,
                              keys::velmor4, keys::velmor5, keys::velmor6};

// The sound is a template argument and not a parameter, so that each use is a plain function that
// fits into Happening::underWay.
template <unsigned sound>
bool sounding(const scMain& floor) {
    return floor.m.snd->isPlaying(sound);
}

constexpr Key kAnyMotion;

/// A board object or an effect.
template <const Key& kind, const Key& motion = kAnyMotion>
bool showing(const scMain& floor) {
    // Looks at the floor's direct children only. The lambda needs no capture, since kind and
    // motion are template arguments.
    return std::ranges::any_of(floor.children(), [](const rt::DisplayObject* child) {
        // Null for a hidden child and for one that is no Chara; neither counts as showing.
        const auto* actor = child->visible ? dynamic_cast<const Chara*>(child) : nullptr;
        return actor && actor->kind == kind && (motion.empty() || actor->currentMotion == motion);
    });
}

// A plain function pointer lets the table be constexpr; a lambda converts to it only as long as it
// captures nothing.
struct Happening {
    Key name;
    bool (*underWay)(const scMain&);
};

// An entry that goes by a sound holds just as long as that sound plays. Entries of the same kind,
// such as the heroine's freedom and the crown's work, are told apart by the motion.
constexpr Happening kHappenings[] = {
    {"a walk", [](const scMain& floor) { return floor.kel.nowWalking; }},
    {"a sword motion", [](const scMain& floor) { return floor.kel.nowSwinging; }},
    {"a whirlwind", [](const scMain& floor) { return floor.kel.nowTornesk; }},
    {"a pick-up", [](const scMain& floor) { return floor.item.nowBlinking; }},
    {"the stay in the cage", [](const scMain& floor) { return !floor.kel.body->visible; }},
    {"a spell", showing<keys::spell>},
    {"a mist", showing<keys::mist>},
    {"fishing", showing<keys::saoanim>},
    {"a tower's growth", showing<keys::tavi, motions::grow>},
    {"the sprout's growth", showing<keys::flowerMonster, motions::grow>},
    {"the heroine's freedom", showing<keys::nerith, motions::normal>},
    {"the crown's work", showing<keys::nerith, motions::bikini>},
    {"a rod's rest on a pedestal", showing<keys::crystalLod, keys::redcl>},
    {"the dog's return", showing<keys::girl, motions::gotDog>},
    {"the thanks for the coin", sounding<sounds::thanks>},
    {"a melee", sounding<sounds::clash>},
    {"a wall's fall", sounding<sounds::wallBreak>},
    {"a rock's breaking", sounding<sounds::rockBreak>},
    {"a fireball", sounding<sounds::fireball>},
    {"a fireball's hit", sounding<sounds::fireballHit>},
    {"a zapper shot", sounding<sounds::zapperShot>},
    {"a zapper hit", sounding<sounds::explosion>},
    {"a blaster shot", sounding<sounds::blasterShot>},
    {"a blaster hit", sounding<sounds::blasterHit>},
    {"pumping", sounding<sounds::pumping>},
    {"a burst", sounding<sounds::burst>},
    {"a poisoning", sounding<sounds::poison>},
    {"the boss's transformation", showing<keys::velmor5, motions::change>},
    {"the time after the last boss form",
     [](const scMain& floor) { return floor.m.floorNo == floors::boss && floor.key->visible; }},
};

template <class Test>
void addInPlay(Situations& all, const std::string& name, Test holds) {
    // The test is copied into the closure, which outlives this call. A name added twice keeps only
    // the later test.
    all[name] = [holds](const host::Session& game) {
        const scMain* floor = game.root.game.get();
        return floor && !floor->cleared && holds(*floor);
    };
}

// Turns "screen" and "fall" into "screen fall".
std::string label(Key group, Key name) {
    return std::string(group).append(" ").append(name);
}

void addScreens(Situations& all) {
    for (const Key device : kDevices) {
        // Captures by value, because the loop variable is gone by the time the test is called.
        all[label("device", device)] = [=](auto& game) {
            return game.app.settings.device == device;
        };
    }
    for (const Key screen : kScreens) {
        all[label("screen", screen)] = [=](auto& game) { return game.screen() == screen; };
    }
    for (const Key name : kOverlays) {
        all[label("overlay", name)] = [=](auto& game) { return isOneOf(name, game.overlays()); };
    }
}

void addFloorPlay(Situations& all) {
    for (unsigned number = 1; number <= mapData::kFloors; ++number) {
        // The leading zero keeps the map, which sorts by text, in the order of the floors: "floor
        // 02" comes before "floor 10".
        addInPlay(all, (number < 10 ? "floor 0" : "floor ") + std::to_string(number),
                  [=](const scMain& floor) { return floor.m.floorNo == number; });
    }
    for (const Key kind : kBossForms) {
        addInPlay(all, label("boss", kind), [=](const scMain& floor) {
            const Chara* form = floor.getCharaByKind({kind}, false);
            // A form that is found but no longer alive does not count.
            return form && form->alive;
        });
    }
    for (const auto& item : itemDescriptions()) {
        if (item.key == keys::hintPaper) continue;  // Choosing it opens it instead.
        // Holds the item by reference, so the list of descriptions must live as long as the table
        // of situations.
        addInPlay(all, label("selected", item.key),
                  [&item](const scMain& floor) { return floor.m.selectedItem == item.key; });
    }
    for (const auto& [name, underWay] : kHappenings)
        addInPlay(all, label("during", name), underWay);
}

}  // namespace

const Situations& situations() {
    // Made once, at the first call; later calls return the same table.
    static const Situations all = [] {
        Situations list;
        addScreens(list);
        addFloorPlay(list);
        return list;
    }();
    return all;
}

}  // namespace restless
