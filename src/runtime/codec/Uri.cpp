/*
 * Percent-encodes and decodes text byte by byte, and keeps form variables as decoded pairs.
 * Encoding is told which characters to leave alone and decoding which escapes to leave alone.
 * `UrlVariables` splits on the raw separators before it decodes and escapes again on output, so a
 * key or value may itself hold "&" or "=".
 */
#include "runtime/codec/Uri.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

namespace rt {
namespace {

// Unescaping one of these could change how a URI splits, so `decodeUri` leaves "%26" as it is but
// turns "%20" into a space.
constexpr std::string_view kReserved = ";/?:@&=+$,#";
constexpr std::string_view kMarks = "-_.!~*'()";

bool isAlphanumeric(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::optional<char> leadingEscape(std::string_view text) {
    if (text.size() < 3 || text[0] != '%') return std::nullopt;
    unsigned byte = 0;
    const char* end = text.data() + 3;
    // Both digits must be consumed: in "%4G" parsing stops after the 4, so this is no escape.
    if (std::from_chars(text.data() + 1, end, byte, 16).ptr != end) return std::nullopt;
    return static_cast<char>(byte);
}

std::string percentDecode(std::string_view text, std::string_view keepEscaped) {
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) {
        const auto escape = leadingEscape(text);
        const bool decodes = escape && keepEscaped.find(*escape) == keepEscaped.npos;
        // An escape that is kept gives up only its "%" here; its digits follow as ordinary
        // characters in the next passes.
        result += decodes ? *escape : text.front();
        text.remove_prefix(decodes ? 3 : 1);
    }
    return result;
}

/// Takes what stands before the first `separator` off the text, and the separator with it.
std::string_view takeUntil(std::string_view& text, char separator) {
    const std::string_view head = text.substr(0, text.find(separator));
    // Without a separator the head is the whole text, and the limit keeps the removal from running
    // past the end.
    text.remove_prefix(std::min(head.size() + 1, text.size()));
    return head;
}

}  // namespace

std::string percentEncode(std::string_view text, std::string_view keep) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string result;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (isAlphanumeric(c) || keep.find(c) != keep.npos) {
            result += c;
        } else {
            // The unsigned byte keeps both indices within 0 to 15: 0xE9 is 233, which gives 14 and
            // 9, hence "%E9".
            result += {'%', kDigits[byte / 16], kDigits[byte % 16]};
        }
    }
    return result;
}

std::string encodeUri(std::string_view text) {
    return percentEncode(text, std::string(kReserved).append(kMarks));
}

std::string decodeUri(std::string_view text) {
    return percentDecode(text, kReserved);
}

UrlVariables::UrlVariables(std::string_view encoded) {
    while (!encoded.empty()) {
        std::string_view pair = takeUntil(encoded, '&');
        const std::string_view key = takeUntil(pair, '=');
        // What is left of the pair is the value, so "a=b=c" gives "b=c" and a lone "a" gives an
        // empty value.
        add(percentDecode(key, ""), percentDecode(pair, ""));
    }
}

std::string_view UrlVariables::get(std::string_view key) const {
    for (const auto& [name, value] : pairs_) {
        // The first of several pairs with the same key wins.
        if (name == key) return value;
    }
    return {};
}

void UrlVariables::add(std::string key, std::string value) {
    pairs_.emplace_back(std::move(key), std::move(value));
}

std::string UrlVariables::toString() const {
    constexpr std::string_view kFormSafe = "-_.*";
    std::string body;
    for (const auto& [key, value] : pairs_) {
        // Each pair adds at least "=", so the body is empty only before the first one.
        if (!body.empty()) body += '&';
        body += percentEncode(key, kFormSafe) + '=' + percentEncode(value, kFormSafe);
    }
    return body;
}

bool isWebAddress(std::string_view address) {
    const auto startsWith = [address](std::string_view scheme) {
        return address.size() >= scheme.size() &&
               std::ranges::equal(address.substr(0, scheme.size()), scheme, {},
                                  [](unsigned char c) { return std::tolower(c); });
    };
    return startsWith("http://") || startsWith("https://");
}

}  // namespace rt
