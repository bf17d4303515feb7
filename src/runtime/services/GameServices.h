#pragma once

#include <string>
#include <string_view>

#include "runtime/Signal.h"

namespace rt {

/// One of the achievements that a game has registered with the services.
struct Achievement {
    std::string id;
    std::string title;
};

/// A platform's game services: a player's sign-in, achievements and leaderboards. No request
/// waits; its outcome is a later event.
class GameServices {
public:
    enum class Event {
        SignInSucceeded,
        SignInFailed,
        SignedOut,
        AchievementsDismissed,
        LeaderboardsDismissed,
        RequestSucceeded,  ///< An unlock, a reveal, an increment or a score.
        RequestFailed,
    };

    virtual ~GameServices() = default;

    Signal<Event> events;

    virtual void signIn() = 0;
    virtual void signOut() = 0;
    /// Both are empty while nobody is signed in.
    virtual std::string playerId() const = 0;
    virtual std::string playerName() const = 0;

    virtual void showAchievements() = 0;
    /// May be asked again for an achievement that is unlocked, and while signed out.
    virtual void unlock(std::string_view id) = 0;
    virtual void reveal(std::string_view id) = 0;
    virtual void increment(std::string_view id, int steps) = 0;

    virtual void showLeaderboards() = 0;
    virtual void submitScore(std::string_view id, int score) = 0;
};

}  // namespace rt
