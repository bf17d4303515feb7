/*
 * Strips each line of its blanks and matches the rest against the stored text at a position that
 * moves on only when they agree.
 */
#include "layers/PlainText.h"

#include <cctype>

namespace velmor::layers {

void PlainText::append(std::string_view line, std::string& text) {
    for (const char c : line) {
        if (!std::isspace(static_cast<unsigned char>(c))) text += c;
    }
}

bool PlainText::take(std::string_view line) {
    std::string words;
    append(line, words);
    if (text_.compare(at_, words.size(), words) != 0) return false;
    at_ += words.size();
    return true;
}

}  // namespace velmor::layers
