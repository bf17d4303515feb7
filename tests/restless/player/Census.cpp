/*
 * Counts touches by situation and carries the counts as text. What `<<` writes, `>>` adds to a
 * census, so several can be summed.
 */
#include "restless/player/Census.h"

#include <iomanip>

#include "restless/player/situations.h"

namespace restless {

void Census::countTouch(const host::Session& game) {
    ++touches_;
    // Adding 0 also makes an entry, so a situation never reached is listed with 0.
    for (const auto& [name, holds] : situations()) counts_[name] += holds(game) ? 1 : 0;
}

std::ostream& operator<<(std::ostream& out, const Census& census) {
    constexpr int kColumns = 9;
    out << std::setw(kColumns) << census.touches_ << " touches\n";
    for (const auto& [situation, count] : census.counts_) {
        out << std::setw(kColumns) << count << ' ' << situation << '\n';
    }
    return out;
}

std::istream& operator>>(std::istream& in, Census& census) {
    long count = 0;
    // "300 touches" gives 300 and "touches"; the loop ends when no number follows.
    for (std::string situation; std::getline(in >> count >> std::ws, situation);) {
        (situation == "touches" ? census.touches_ : census.counts_[situation]) += count;
    }
    return in;
}

}  // namespace restless
