/*
 * Passes the game's requests to the platform's game services and keeps track of whether they can
 * be used. A request turns its key into an identifier through the settings and goes out only if
 * canAskFor agrees. Answers come back as events to eService, which updates the status through
 * setResult and may open the achievements.
 */
#include "game/utils/GooglePlayManager.h"

#include "game/main.h"

namespace velmor {
namespace {

using Event = rt::GameServices::Event;

std::vector<rt::Achievement> registration(const Settings& settings) {
    std::vector<rt::Achievement> achievements;
    for (const auto& [key, id, title] : settings.achievements) achievements.push_back({id, title});
    return achievements;
}

// An empty result means that the key is unknown; canAskFor then drops the request.
std::string idOf(const std::vector<Settings::Achievement>& table, Key key) {
    const auto row = std::ranges::find(table, key, &Settings::Achievement::key);
    return row == table.end() ? "" : row->id;
}

std::string idOf(const Settings::Identifiers& table, Key key) {
    const auto row = table.find(key);
    return row == table.end() ? "" : row->second;
}

}  // namespace

GooglePlayManager::GooglePlayManager(main& document)
    : m(document), service_(m.runtime.host.openGameServices(m.runtime, registration(m.settings))) {
    setResult(service_ ? "supported" : "not supported", service_ != nullptr);
    if (service_) service_->events.connect(life_.bind([this](Event event) { eService(event); }));
}

void GooglePlayManager::setResult(std::string text, bool usable) {
    chkStr = std::move(text);
    // However it is called, isOK cannot become true without a service, so the methods that test it
    // may use service_ without a null check.
    isOK = usable && service_;
}

void GooglePlayManager::eService(Event event) {
    if (event == Event::SignInSucceeded) {
        setResult("signed in", true);
        signined = true;
        // Runs after setResult because showAchievement itself tests isOK.
        if (showAchieve) showAchievement();
    }
    // A failed sign-in leaves the services usable, so signIn can be tried again.
    if (event == Event::SignInFailed) setResult("sign-in failed", true);
    if (event == Event::SignedOut) setResult("signed out", true);
}

void GooglePlayManager::signIn(bool show) {
    if (!isOK) return;
    m.isGooglePlay = true;
    // Stored before the request, so that it is already in place when the success event arrives.
    showAchieve = show;
    service_->signIn();
}

void GooglePlayManager::signOut() {
    if (isOK) service_->signOut();
}

std::string GooglePlayManager::getCurrentPlayerId() const {
    return isOK ? service_->playerId() : "";
}

std::string GooglePlayManager::getCurrentPlayerName() const {
    return isOK ? service_->playerName() : "";
}

void GooglePlayManager::showAchievement() {
    if (isOK) service_->showAchievements();
}

void GooglePlayManager::unlockAchievement(Key key) {
    const std::string id = idOf(m.settings.achievements, key);
    m.runtime.host.trace("unlock " + std::string(key) + ": " + id);
    // Sent before the check, so listeners hear of the key even when the services are unusable or
    // the key has no identifier.
    unlockAsked.emit(key);
    if (canAskFor(id)) service_->unlock(id);
}

void GooglePlayManager::revealAchievement(Key key) {
    const std::string id = idOf(m.settings.hiddenAchievements, key);
    if (canAskFor(id)) service_->reveal(id);
}

void GooglePlayManager::incrementAchievement(Key key, int steps) {
    // Recorded even if the request is then dropped.
    incrementSteps = steps;
    const std::string id = idOf(m.settings.steppedAchievements, key);
    if (canAskFor(id)) service_->increment(id, steps);
}

void GooglePlayManager::showLeaderBoard() {
    if (isOK) service_->showLeaderboards();
}

void GooglePlayManager::submitScore(Key board, int score) {
    const std::string id = idOf(m.settings.leaderboards, board);
    if (canAskFor(id)) service_->submitScore(id, score);
}

}  // namespace velmor
