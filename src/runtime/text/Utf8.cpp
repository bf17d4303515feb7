/*
 * Decodes UTF-8 from the front of a view, going by the leading ones of the first byte.
 */
#include "runtime/text/Utf8.h"

#include <algorithm>
#include <bit>

namespace rt {
namespace {

bool isContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

char32_t popCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    // 0xE3 has three leading ones, so two bytes follow; a stray continuation byte has one, which
    // gives 0.
    const auto following = static_cast<std::size_t>(std::countl_one(lead) - 1);
    const std::string_view tail = text.substr(0, following);
    if (following < 1 || following > 3 || tail.size() < following ||
        !std::ranges::all_of(tail, isContinuation)) {
        return kReplacementCharacter;
    }
    // The shift comes before the mask: 0xE3 & 0x0F leaves 3.
    char32_t character = lead & 0x3F >> following;
    for (const char byte : tail) character = character << 6 | (byte & 0x3F);
    text.remove_prefix(following);
    return character;
}

}  // namespace rt
