#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rt {

/// Percent-encodes every byte but ASCII letters, digits and the characters of `keep`.
std::string percentEncode(std::string_view text, std::string_view keep = "");

/// The standard encoding of a whole URI, which leaves marks and reserved signs alone.
std::string encodeUri(std::string_view text);

/// Undoes percent escapes, except those of reserved signs. A malformed escape stays as it is.
std::string decodeUri(std::string_view text);

/// Whether the address begins with "http://" or "https://", in any case: the only kind that may
/// leave the app for the browser.
bool isWebAddress(std::string_view address);

/// Ordered pairs of the form "key=value&key=value".
class UrlVariables {
public:
    UrlVariables() = default;
    /// A value runs from the first "=" of its pair to the next "&".
    explicit UrlVariables(std::string_view encoded);

    /// Empty for a key that is missing.
    std::string_view get(std::string_view key) const;
    void add(std::string key, std::string value);

    /// As the body of a form post.
    std::string toString() const;

private:
    std::vector<std::pair<std::string, std::string>> pairs_;
};

}  // namespace rt
