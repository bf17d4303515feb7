#include "layers/SourceLines.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace velmor::layers {
namespace {

bool isWordCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

/// Where the token that begins at `at` ends: a name or a number, with the quotes that separate
/// its digits, after its last character; a string or character literal after its closing quote,
/// or at the end of the line; anything else after one character. So neither the R that ends a
/// name nor the quote in 1'000 opens a literal.
std::size_t tokenEnd(std::string_view line, std::size_t at) {
    const char first = line[at];
    std::size_t end = at + 1;
    if (isWordCharacter(first)) {
        const bool number = std::isdigit(static_cast<unsigned char>(first));
        while (end < line.size() && (isWordCharacter(line[end]) || (number && line[end] == '\''))) {
            ++end;
        }
    } else if (first == '"' || first == '\'') {
        while (end < line.size() && line[end] != first) end += line[end] == '\\' ? 2 : 1;
        end = std::min(end + 1, line.size());
    }
    return end;
}

/// Reads a source a line at a time, minding the comment or raw string literal left open.
class Reader {
public:
    /// The code of one line, its continuations joined to it.
    std::string code(std::string_view line) {
        std::string code;
        std::size_t at = 0;
        while (at < line.size()) {
            if (!close_.empty()) {
                const std::size_t end = line.find(close_, at);
                at = end == line.npos ? line.size() : end + close_.size();
                if (end != line.npos) close_.clear();
                code += ' ';
            } else if (line.substr(at).starts_with("//")) {
                break;
            } else if (const std::size_t opening = open(line.substr(at))) {
                at += opening;
            } else {
                const std::size_t end = tokenEnd(line, at);
                code += line.substr(at, end - at);
                at = end;
            }
        }
        return code;
    }

private:
    /// When `text` begins with a comment or a raw string literal, notes what ends it, and gives
    /// the length of what opens it; else 0.
    std::size_t open(std::string_view text) {
        if (text.starts_with("/*")) {
            close_ = "*/";
            return 2;
        }
        for (const std::string_view start : {"R\"", "u8R\"", "uR\"", "UR\"", "LR\""}) {
            const std::size_t paren = text.starts_with(start) ? text.find('(') : text.npos;
            if (paren == text.npos) continue;
            close_ = ")" + std::string(text.substr(start.size(), paren - start.size())) + '"';
            return paren + 1;
        }
        return 0;
    }

    std::string close_;  ///< What ends the comment or raw string literal that is open, if one is.
};

}  // namespace

std::vector<std::string> codeLines(std::istream& source) {
    std::vector<std::string> lines;
    Reader reader;
    for (std::string line, next; std::getline(source, line);) {
        std::size_t joined = 0;
        while (line.ends_with('\\') && std::getline(source, next)) {
            line.pop_back();
            line += next;
            ++joined;
        }
        lines.push_back(reader.code(line));
        lines.resize(lines.size() + joined);
    }
    return lines;
}

}  // namespace velmor::layers
