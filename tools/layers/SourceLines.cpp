#include "layers/SourceLines.h"

#include <string_view>

namespace velmor::layers {
namespace {

/// Where the token that begins at `at` ends: a string literal after its closing quote, or at the
/// end of the line, a character literal such as '"' or '\'' after its own, and anything else after
/// one letter. So the quote that separates digits, as in 1'000, opens nothing.
std::size_t tokenEnd(std::string_view line, std::size_t at) {
    if (line[at] == '\'') {
        const std::size_t close = line.substr(at).starts_with("'\\") ? at + 3 : at + 2;
        return close < line.size() && line[close] == '\'' ? close + 1 : at + 1;
    }
    if (line[at] != '"') return at + 1;
    for (++at; at < line.size(); ++at) {
        if (line[at] == '\\') {
            ++at;
        } else if (line[at] == '"') {
            return at + 1;
        }
    }
    return line.size();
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
        const std::size_t paren = text.starts_with("R\"") ? text.find('(') : text.npos;
        if (paren == text.npos) return 0;
        close_ = ")" + std::string(text.substr(2, paren - 2)) + '"';
        return paren + 1;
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
