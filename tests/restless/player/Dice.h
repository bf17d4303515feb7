#pragma once

#include <iterator>

#include "runtime/Random.h"

namespace restless {

/// The player's own chance, apart from the game's, so that a script repeats a round without it.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : random_(seed) {}

    /// Both ends included.
    int between(int least, int most) {
        return least + static_cast<int>(random_.below(most - least + 1));
    }
    bool oneIn(int count) { return random_.below(count) == 0; }

    const auto& pick(const auto& choices) {
        return *std::next(std::begin(choices), random_.below(std::size(choices)));
    }

    /// Each row is as likely as its `weight`.
    const auto& pickWeighted(const auto& rows) {
        int total = 0;
        for (const auto& row : rows) total += row.weight;
        auto row = std::begin(rows);
        for (int left = between(1, total); left > row->weight; ++row) left -= row->weight;
        return *row;
    }

private:
    rt::Random random_;
};

}  // namespace restless
