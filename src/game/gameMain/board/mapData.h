#pragma once

#include <string_view>

namespace velmor {

/// The layouts of the floors.
struct mapData {
    static constexpr unsigned kFloors = 20;
    static constexpr std::size_t kRowLength = 23;
    static constexpr std::size_t kRowCount = 9;

    /// The rows one after another. Floor 0 has the layout of floor 1.
    static std::string_view getMap(unsigned floor);
};

}  // namespace velmor
