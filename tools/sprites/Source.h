#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velmor::sprites {

/// A fault in the sprite folder. Its text reads "file:line: reason".
class SourceError : public std::runtime_error {
public:
    SourceError(const std::filesystem::path& file, int line, const std::string& reason);
};

/// The words of one line, taken from left to right. Whatever does not fit throws `SourceError`.
class Line {
public:
    Line(std::filesystem::path file, int number, std::vector<std::string> words);

    bool done() const { return next_ == words_.size(); }
    /// `what` describes the expected word to the artist.
    std::string word(const std::string& what);
    /// A word of letters and digits only, which is safe in every layer of an entry string.
    std::string name(const std::string& what);
    std::string oneOf(const std::vector<std::string>& choices);
    int number(const std::string& what, int min, int max);
    /// Takes the next word only if it is `expected`.
    bool accept(std::string_view expected);
    void expectDone() const;

    /// Reads a piece of a word as a number.
    int toNumber(std::string_view text, const std::string& what, int min, int max) const;
    [[noreturn]] void fail(const std::string& reason) const;

private:
    std::filesystem::path file_;
    int number_;
    std::vector<std::string> words_;
    std::size_t next_ = 0;
};

/// The lines of a file, without comments and blank lines, and with continued lines joined.
class Source {
public:
    explicit Source(std::filesystem::path file);

    bool done() const { return next_ == lines_.size(); }
    /// Must not be called when done.
    Line next() { return lines_[next_++]; }
    /// For a fault of the file as a whole.
    [[noreturn]] void fail(const std::string& reason) const;

private:
    std::filesystem::path file_;
    std::vector<Line> lines_;
    std::size_t next_ = 0;
};

std::string quote(std::string_view text);

}  // namespace velmor::sprites
