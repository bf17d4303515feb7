#pragma once

#include <string_view>

namespace rt {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Takes the first character off a text that is not empty. A malformed byte is taken alone and
/// gives `kReplacementCharacter`.
char32_t popCharacter(std::string_view& text);

}  // namespace rt
