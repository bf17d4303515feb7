#pragma once

#include <string>
#include <vector>

#include "runtime/Signal.h"

namespace velmor {

class MainView;

/// The escape form in which texts travel inside URL variables and XML, and the form sender.
class cgiManager {
public:
    explicit cgiManager(MainView& owner) : p(owner) {}

    /// Writes & % ' " = as escape words such as "_and_". Underscores are not escaped, so a text
    /// that already holds such a word does not survive the round trip.
    static std::string encodeSign(std::string_view text);
    /// Reads those words, and the ones for \ + - [ ] ( ) as well.
    static std::string decodeSign(std::string_view text);

    /// Posts the access code and the texts, as the fields "d0", "d1" and so on.
    void send(std::string requestId, const std::string& address,
              const std::vector<std::string>& texts, bool escape = true, bool uriEncode = true);

    /// For the owner: the request id and the response of each `send` that succeeds.
    rt::Signal<std::string, std::string> returnCgi;

private:
    MainView& p;
    rt::Lifetime life_;
};

}  // namespace velmor
