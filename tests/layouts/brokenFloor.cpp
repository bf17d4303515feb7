// The real layouts, but for the text at (VELMOR_X, VELMOR_Y) on floor VELMOR_FLOOR, which
// VELMOR_TEXT replaces. The layout check is to refuse them.

#include "game/gameMain/board/floorLayouts.h"
#include "game/gameMain/board/layoutCheck.h"

namespace velmor {
namespace {

constexpr std::string_view kFloor = kFloorLayouts[VELMOR_FLOOR - 1];
constexpr std::size_t kAt = BoardGrid::offsetOf({VELMOR_X, VELMOR_Y});
constexpr std::string_view kOld = layoutCheck::textAt(kFloor, {VELMOR_X, VELMOR_Y});
constexpr std::string_view kNew = VELMOR_TEXT;

constexpr auto kBrokenFloor = [] {
    std::array<char, kFloor.size() - kOld.size() + kNew.size()> text{};
    const auto rest = std::ranges::copy(kFloor.substr(0, kAt), text.begin()).out;
    std::ranges::copy(kFloor.substr(kAt + kOld.size()), std::ranges::copy(kNew, rest).out);
    return text;
}();

constexpr auto kLayouts = [] {
    auto layouts = kFloorLayouts;
    layouts[VELMOR_FLOOR - 1] = {kBrokenFloor.data(), kBrokenFloor.size()};
    return layouts;
}();

static_assert(layoutsAreSound<kLayouts>());

}  // namespace
}  // namespace velmor
