#pragma once

// The tests of the layout check compile mapData.cpp with VELMOR_LAYOUT_OVERWRITE defined as
// {floor, {x, y}, "text"}, so that the check in that very file meets the floor with that text in
// place of what stands at (x, y). The game never defines it.

#include <algorithm>
#include <array>

#include "game/gameMain/board/layoutCheck.h"

namespace velmor::layoutOverwrite {

struct Overwrite {
    unsigned floor;
    Cell at;
    std::string_view text;
};

inline constexpr Overwrite kOverwrite = VELMOR_LAYOUT_OVERWRITE;

/// The table `written` with the overwrite in place (`layouts`); `text` holds the broken floor.
template <const auto& written>
struct Overwritten {
    static constexpr std::string_view floor = written[kOverwrite.floor - 1];
    static constexpr std::size_t at = BoardGrid::offsetOf(kOverwrite.at);
    static constexpr std::string_view old = layoutCheck::textAt(floor, kOverwrite.at);

    static constexpr auto text = [] {
        std::array<char, floor.size() - old.size() + kOverwrite.text.size()> spliced{};
        const auto rest = std::ranges::copy(floor.substr(0, at), spliced.begin()).out;
        std::ranges::copy(floor.substr(at + old.size()),
                          std::ranges::copy(kOverwrite.text, rest).out);
        return spliced;
    }();

    static constexpr auto layouts = [] {
        auto copy = written;
        copy[kOverwrite.floor - 1] = {text.data(), text.size()};
        return copy;
    }();
};

}  // namespace velmor::layoutOverwrite
