#pragma once

#include <optional>
#include <string_view>

namespace rt {

/// The bytes of a file embedded in the executable, such as "clips/mcTitle.svg". They stay valid
/// for the whole run.
std::optional<std::string_view> findAsset(std::string_view name);

}  // namespace rt
