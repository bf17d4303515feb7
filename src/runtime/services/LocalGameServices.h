#pragma once

#include <memory>
#include <vector>

#include "runtime/Runtime.h"
#include "runtime/services/GameServices.h"
#include "runtime/storage/LocalStore.h"

namespace rt {

/// Game services without a server or an account: achievements are kept in the data folder. None
/// is hidden or counted in steps, and there are no leaderboards, so requests for those fail.
class LocalGameServices : public GameServices {
public:
    LocalGameServices(Runtime& runtime, std::vector<Achievement> achievements);

    void signIn() override;
    void signOut() override;
    std::string playerId() const override { return signedIn_ ? "local" : ""; }
    std::string playerName() const override { return signedIn_ ? "Player" : ""; }

    void showAchievements() override;
    void unlock(std::string_view id) override;
    void reveal(std::string_view id) override { answer(knows(id)); }
    void increment(std::string_view, int) override { answer(false); }

    void showLeaderboards() override { announce(Event::LeaderboardsDismissed); }
    void submitScore(std::string_view, int) override { answer(false); }

private:
    bool knows(std::string_view id) const;
    void closeView();
    void answer(bool succeeded);
    void announce(Event event);

    Runtime& runtime_;
    std::vector<Achievement> achievements_;
    LocalStore unlocked_;
    std::unique_ptr<Container> view_;
    bool signedIn_ = false;
    Lifetime life_;
};

}  // namespace rt
