#pragma once

// What the floor builder, and the rules that use what it built, take for granted in a layout,
// besides its shape and its known codes. Each row says why, for the message of a layout that
// breaks it (layoutCheck.h).

#include <string_view>

#include "game/gameMain/floors.h"
#include "game/keys.h"

namespace velmor::layoutRules {

/// A kind of which a floor holds one object at most, as the builder names it for the scene or
/// places the hero on it; `required` where no floor can do without it.
struct Single {
    Key kind;
    bool required;
};

inline constexpr Single kSingles[] = {
    {keys::kel, true},      {keys::key, true},        {keys::door, true},
    {keys::treasure, true}, {keys::treasure2, false},
};

inline constexpr unsigned kEveryFloor = 0;

/// A kind that a rule finds and uses on a floor (`kEveryFloor` for all), wherever another kind
/// stands (`where`; empty for always).
struct Need {
    unsigned floor;
    Key where;
    Key kind;
    std::string_view why;
};

inline constexpr Need kNeeds[] = {
    {kEveryFloor, keys::baba, keys::treasure2, "which her coin brings out"},
    {floors::firstRockHoard, keys::rock, keys::treasure2,
     "which a rock broken on its hoard brings out"},
    {floors::secondRockHoard, keys::rock, keys::treasure2,
     "which a rock broken on its hoard brings out"},
    {floors::oldMan, "", keys::specialflag, "which the fireball shows"},
    {floors::caterpillar, "", keys::treasure2, "which the fireball brings out"},
    {floors::roperRiddle, "", keys::roper1, "which the rule of its chest looks up"},
    {floors::roperRiddle, "", keys::roper2, "which the rule of its chest looks up"},
    {floors::roperRiddle, "", keys::roper3, "which the rule of its chest looks up"},
    // The key shows only when the last form falls.
    {floors::boss, "", keys::velmor1, "the first of the forms that end in the key"},
    {kEveryFloor, keys::velmor1, keys::velmor3, "the form that comes next"},
    {kEveryFloor, keys::velmor3, keys::velmor4, "the form that comes next"},
    {kEveryFloor, keys::velmor4, keys::velmor5, "the form that comes next"},
    {kEveryFloor, keys::velmor5, keys::velmor6, "the form that comes next"},
    {floors::last, "", keys::crystalLod, "without which its door would lead past the top"},
    {floors::last, "", keys::nerith, "whom the last puzzle needs"},
};

/// A kind that belongs on one floor only.
struct OnlyOn {
    Key kind;
    unsigned floor;
    std::string_view why;
};

inline constexpr OnlyOn kOnlyOn[] = {
    {keys::crystalLod, floors::last, "it hides the key and the door"},
};

/// A kind that needs cells of the board to its left and above it.
struct Room {
    Key kind;
    int cellsLeft;
    int cellsAbove;
    std::string_view why;
};

inline constexpr Room kRooms[] = {
    {keys::jiji, 1, 1, "his blockers stand above him and above to his left"},
};

}  // namespace velmor::layoutRules
