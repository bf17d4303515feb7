#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace velmor {

/// The values of `Settings::device` that the game knows.
namespace devices {
inline constexpr std::string_view android = "android";
inline constexpr std::string_view iphone = "iphone";
}  // namespace devices

/// What differs from one build of the game to another.
struct Settings {
    struct Achievement {
        std::string key;  ///< The game's name for it.
        std::string id;   ///< The game services' name for it.
        std::string title;
    };

    /// The game services' identifiers, by the game's keys.
    using Identifiers = std::map<std::string, std::string, std::less<>>;

    /// The contents of config/settings.json. Throws when a setting is missing or malformed.
    static Settings builtIn();

    std::string device;
    bool debugMode = false;

    std::string storePage;     ///< Opened when the review prompt is accepted.
    std::string sharePage;     ///< Takes a post in the query keys `text` and `url`.
    std::string storeLink;     ///< The link inside a post.
    std::string makerAddress;  ///< Shown on the opening screen.
    std::string adLink;        ///< Where the house advertisements lead.
    std::string makerAdPage;   ///< Loaded in place of the embedded ad pages on a Windows host.
    std::string accessCode;    ///< What a form handler expects as `checkNo`.

    std::vector<Achievement> achievements;
    Identifiers hiddenAchievements;   ///< Those that can be revealed; the game has none.
    Identifiers steppedAchievements;  ///< Those that can be incremented; the game has none.
    Identifiers leaderboards;
};

}  // namespace velmor
