#include "game/utils/cgiManager.h"

#include <algorithm>
#include <span>

namespace velmor {
namespace {

struct Rule {
    std::string_view from;
    std::string_view to;
};

constexpr Rule kEscapes[] = {
    {"&", "_and_"}, {"%", "_pct_"}, {"'", "_sgl_"}, {"\"", "_dbl_"}, {"=", "_equal_"},
};

constexpr Rule kWords[] = {
    {"_and_", "&"},    {"_yen_", "\\"},   {"_pct_", "%"},    {"_sgl_", "'"},
    {"_dbl_", "\""},   {"_plus_", "+"},   {"_minus_", "-"},  {"_kakko1_", "["},
    {"_kakko2_", "]"}, {"_kakko3_", "("}, {"_kakko4_", ")"}, {"_equal_", "="},
};

/// Pass after pass, each rule replaces its first match. The order is part of the format, because
/// two words may share an underscore. No replacement makes a new match, so each rule can go on
/// searching from where it left off.
std::string rewrite(std::string text, std::span<const Rule> rules) {
    constexpr std::size_t kDone = std::string::npos;
    std::vector<std::size_t> cursors(rules.size());
    while (std::ranges::min(cursors) != kDone) {
        for (std::size_t i = 0; i < rules.size(); ++i) {
            const auto [from, to] = rules[i];
            const std::size_t at = cursors[i] = text.find(from, cursors[i]);
            if (at == kDone) continue;
            text.replace(at, from.size(), to);
            for (std::size_t& cursor : cursors) {
                if (cursor == kDone || cursor <= at) continue;
                cursor = std::max(cursor, at + from.size()) - from.size() + to.size();
            }
        }
    }
    return text;
}

}  // namespace

std::string cgiManager::encodeSign(std::string_view text) {
    return rewrite(std::string(text), kEscapes);
}

std::string cgiManager::decodeSign(std::string_view text) {
    return rewrite(std::string(text), kWords);
}

}  // namespace velmor
