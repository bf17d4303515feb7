#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>

#include "game/keys.h"

namespace velmor {

/// A few kinds of board object, as the rules' tables name them.
class KindSet {
public:
    constexpr KindSet(std::initializer_list<Key> kinds) {
        for (const Key kind : kinds) kinds_.at(size_++) = kind;
    }

    constexpr const Key* begin() const { return kinds_.data(); }
    constexpr const Key* end() const { return begin() + size_; }
    constexpr bool contains(Key kind) const { return isOneOf(kind, *this); }

    friend constexpr KindSet operator+(KindSet a, const KindSet& b) {
        for (const Key kind : b) a.kinds_.at(a.size_++) = kind;
        return a;
    }

private:
    std::array<Key, 32> kinds_{};
    std::size_t size_ = 0;
};

/// The row of a rules table whose `kinds` hold `kind`; null when there is none.
template <class Row, std::size_t N>
const Row* rowFor(Key kind, const Row (&table)[N]) {
    const auto row =
        std::ranges::find_if(table, [&](const Row& r) { return r.kinds.contains(kind); });
    return row == std::end(table) ? nullptr : row;
}

namespace kinds {

inline constexpr KindSet castingSlimes{keys::redslime, keys::blueslime, keys::darkgreenslime,
                                       keys::darkyellowslime};
inline constexpr KindSet slimes = castingSlimes + KindSet{keys::greenslime, keys::blackslime};
inline constexpr KindSet plainMagicians{keys::mage, keys::sorcerer, keys::druid, keys::wizard};
/// The casters that come and go.
inline constexpr KindSet magicians = plainMagicians + KindSet{keys::velmor2, keys::velmor3};
inline constexpr KindSet casters = magicians + castingSlimes;
inline constexpr KindSet knights{keys::blueknight,  keys::blackknight, keys::mirrorknight,
                                 keys::hyperknight, keys::redknight,   keys::lizardman};
/// The boss forms that fight with the sword always out.
inline constexpr KindSet lateBossForms{keys::velmor5, keys::velmor6};
inline constexpr KindSet meleeOpponents = knights + lateBossForms + KindSet{keys::velmor1};
inline constexpr KindSet ropers{keys::roper1, keys::roper2, keys::roper3};
inline constexpr KindSet wisps{keys::bluewow, keys::redwow};
/// The creatures of floor 13, which only the pump can beat.
inline constexpr KindSet burrowers{keys::blommet, keys::scorvin};
inline constexpr KindSet crystalRods{keys::greencl, keys::redcl, keys::bluecl};

// The floors' answers are drawn from these two lists, so their order counts.
inline constexpr KindSet groundObjects{keys::ostrum,   keys::yelvin,  keys::carmuth,
                                       keys::pinderel, keys::sulvick, keys::ambrex};
inline constexpr KindSet flyers{keys::harvel,  keys::pelmix, keys::nostrel,
                                keys::fandrel, keys::tumbra, keys::welko};

}  // namespace kinds
}  // namespace velmor
