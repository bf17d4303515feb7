#pragma once

#include <memory>
#include <string>

#include "game/keys.h"
#include "runtime/services/GameServices.h"

namespace velmor {

class main;

/// The game's side of the game services: it speaks in keys where they speak in identifiers. Every
/// request does nothing unless `isOK`, and one for a key without an identifier is dropped.
class GooglePlayManager {
public:
    explicit GooglePlayManager(main& document);

    std::string chkStr;        ///< The last status, for diagnostics.
    bool isOK = false;         ///< The services are usable.
    bool signined = false;     ///< A sign-in has succeeded; a sign-out does not undo it.
    bool showAchieve = false;  ///< Open the achievements once the sign-in has succeeded.
    int incrementSteps = 0;    ///< Of the last increment asked for.

    /// For tools: every key given to `unlockAchievement`, known or not.
    rt::Signal<Key> unlockAsked;

    void signIn(bool show = false);
    void signOut();
    std::string getCurrentPlayerId() const;
    std::string getCurrentPlayerName() const;

    void showAchievement();
    void unlockAchievement(Key key);
    void revealAchievement(Key key);
    void incrementAchievement(Key key, int steps);

    void showLeaderBoard();
    void submitScore(Key board, int score);

    void setResult(std::string text, bool usable);

private:
    void eService(rt::GameServices::Event event);
    bool canAskFor(std::string_view id) const { return isOK && !id.empty(); }

    main& m;
    std::unique_ptr<rt::GameServices> service_;
    rt::Lifetime life_;
};

}  // namespace velmor
