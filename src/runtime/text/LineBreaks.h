#pragma once

#include <string_view>
#include <vector>

namespace rt {

/// The parts of `text` between its line breaks; always at least one.
std::vector<std::string_view> splitLines(std::string_view text);

/// Cuts a paragraph wherever a line may end: never before closing punctuation or a small kana,
/// after an opening bracket, or inside a Latin or katakana word. Spaces stay with the piece before.
std::vector<std::string_view> unbreakablePieces(std::string_view paragraph);

}  // namespace rt
