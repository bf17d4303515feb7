#pragma once

#include <array>

#include "game/keys.h"

namespace velmor {

/// What two letters of a layout stand for.
struct ObjectCode {
    /// Objects are built, and so drawn, pass by pass.
    enum class Pass { Fixed, Hero, Rest };

    std::string_view code;
    Key kind;
    Pass pass;
    Key image = kind;  ///< The catalogue entry that draws it.
};

inline constexpr auto kObjectCodes = [] {
    using enum ObjectCode::Pass;
    return std::to_array<ObjectCode>({
        {"dD", keys::door, Fixed},
        {"dK", keys::key, Fixed},
        {"dT", keys::treasure, Fixed},
        {"d1", keys::kel, Hero},
        {"da", keys::blackslime, Rest},
        {"df", keys::fire, Rest},
        {"db", keys::bluewow, Rest},
        {"de", keys::redwow, Rest},
        {"dr", keys::roper1, Rest},
        {"dt", keys::roper2, Rest},
        {"dv", keys::roper3, Rest},
        {"di", keys::nerith, Fixed},
        {"dB", keys::sucubus, Rest},
        {"dm", keys::mage, Rest},
        {"dc", keys::sorcerer, Rest},
        {"do", keys::druid, Rest},
        {"dw", keys::wizard, Rest},
        {"dR", keys::redslime, Rest},
        {"dg", keys::darkgreenslime, Rest},
        {"du", keys::blueslime, Rest},
        {"ds", keys::greenslime, Rest},
        {"dy", keys::darkyellowslime, Rest},
        {"d2", keys::blueknight, Rest},
        {"d3", keys::blackknight, Rest},
        {"d4", keys::mirrorknight, Rest},
        {"d5", keys::hyperknight, Rest},
        {"d6", keys::redknight, Rest},
        {"d7", keys::lizardman, Rest},
        {"d8", keys::crystalLod, Fixed},
        {"xa", keys::harvel, Rest},
        {"xb", keys::grolsin, Rest},
        {"xo", keys::welko, Rest},
        {"xp", keys::fandrel, Rest},
        {"xq", keys::nostrel, Rest},
        {"xu", keys::tumbra, Rest},
        {"xw", keys::pelmix, Rest},
        {"xi", keys::carmuth, Fixed},
        {"xj", keys::sulvick, Fixed},
        {"xm", keys::pinderel, Fixed},
        {"xk", keys::ambrex, Fixed},
        {"xl", keys::yelvin, Fixed},
        {"xr", keys::ostrum, Fixed},
        {"xc", keys::exp, Rest},
        {"xh", keys::target, Rest},
        {"xd", keys::blaster, Rest},
        {"xe", keys::hit, Rest},
        {"xf", keys::zapper, Rest},
        {"xg", keys::bombed, Rest},
        {"xs", keys::specialflag, Fixed},
        {"xt", keys::merrowin, Rest},
        {"xn", keys::lorquin, Rest},
        {"xv", keys::tavi, Fixed},
        {"bm", keys::hintPaper, Fixed},
        {"bg", keys::jiji, Rest},
        {"bi", keys::imomusi, Rest},
        {"ga", keys::blommet, Rest},
        {"gb", keys::scorvin, Rest},
        {"oh", keys::hole, Rest},
        {"oa", keys::anamon, Fixed},
        {"pr", keys::redmonster, Rest},
        {"pb", keys::bluemonster, Rest},
        {"pp", keys::pinkmonster, Rest},
        {"po", keys::orangemonster, Rest},
        {"od", keys::dog, Rest},
        {"og", keys::girl, Rest},
        {"of", keys::flowerMonster, Fixed},
        {"ot", keys::treasure2, Fixed},
        {"or", keys::rock, Rest},
        {"oe", keys::door2, Fixed},
        {"ok", keys::kanameishi, Rest},
        {"oc", keys::kekkai, Rest},
        {"on", keys::kaidan, Fixed},
        {"os", keys::rousoku, Fixed},
        {"oo", keys::kinoko, Rest},
        {"oi", keys::ombaru, Rest},
        {"ob", keys::baba, Fixed},
        {"oj", keys::heiankyou, Rest},
        {"f1", keys::velmor1, Rest, keys::hyperknight},
        {"f2", keys::velmor2, Rest, keys::wizard},
        {"f3", keys::velmor3, Rest, keys::wizard},
        {"f4", keys::velmor4, Rest, keys::brask},
        {"f5", keys::velmor5, Rest, keys::velmor},
        {"f6", keys::velmor6, Rest, keys::velmor2},
        {"kq", keys::brask, Rest},
    });
}();

/// The place in `kObjectCodes` of the code with which a cell's field begins; past the end for an
/// empty cell or an unknown code. The compiler checks layouts with this: under the sanitizers, it
/// cannot test the pointers that `findObjectCode` gives.
constexpr std::size_t indexOfObjectCode(std::string_view field) {
    // Letter by letter: the compiler runs this for every cell of every floor, and comparing views
    // would take it seconds.
    for (std::size_t i = 0; i < kObjectCodes.size(); ++i) {
        const Key code = kObjectCodes[i].code;
        if (field.size() >= 2 && code[0] == field[0] && code[1] == field[1]) return i;
    }
    return kObjectCodes.size();
}

/// For the code with which a cell's field begins; null for an empty cell or an unknown code.
constexpr const ObjectCode* findObjectCode(std::string_view field) {
    const std::size_t i = indexOfObjectCode(field);
    return i < kObjectCodes.size() ? &kObjectCodes[i] : nullptr;
}

}  // namespace velmor
