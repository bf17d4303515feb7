/*
 * Answers game service requests on the device itself. State changes at once, while outcomes go
 * through `announce`, which schedules them so that a caller hears of them only after its call has
 * returned. The achievement list decides which ids are valid, and the store holds a flag for each.
 */
#include "runtime/services/LocalGameServices.h"

#include "runtime/services/AchievementsView.h"

namespace rt {
namespace {

// Gives every registered id a starting value of false, under which the store is then asked for it.
LocalStore::Values allLocked(const std::vector<Achievement>& achievements) {
    LocalStore::Values values;
    for (const Achievement& achievement : achievements) values.emplace(achievement.id, false);
    return values;
}

}  // namespace

LocalGameServices::LocalGameServices(Runtime& runtime, std::vector<Achievement> achievements)
    : runtime_(runtime),
      achievements_(std::move(achievements)),
      unlocked_(runtime.host, "achievements", allLocked(achievements_)) {}

void LocalGameServices::signIn() {
    signedIn_ = true;
    announce(Event::SignInSucceeded);
}

void LocalGameServices::signOut() {
    signedIn_ = false;
    announce(Event::SignedOut);
}

void LocalGameServices::showAchievements() {
    std::vector<AchievementsView::Row> rows;
    for (const auto& [id, title] : achievements_) rows.push_back({title, unlocked_.get<bool>(id)});
    // Asking again while a view is open replaces it, with no dismissal announced for the old one.
    runtime_.discard(std::move(view_));
    view_ = std::make_unique<AchievementsView>(runtime_, rows, life_.bind([this] { closeView(); }));
    runtime_.screen.dialogs.addChild(*view_);
}

void LocalGameServices::closeView() {
    // This runs from the close button inside the view, so the view is handed to `discard` instead
    // of being destroyed here.
    runtime_.discard(std::move(view_));
    announce(Event::AchievementsDismissed);
}

void LocalGameServices::unlock(std::string_view id) {
    // Only a change is stored; a repeated unlock still succeeds.
    if (knows(id) && !unlocked_.get<bool>(id)) unlocked_.set(id, true);
    answer(knows(id));
}

bool LocalGameServices::knows(std::string_view id) const {
    return std::ranges::find(achievements_, id, &Achievement::id) != achievements_.end();
}

void LocalGameServices::answer(bool succeeded) {
    announce(succeeded ? Event::RequestSucceeded : Event::RequestFailed);
}

void LocalGameServices::announce(Event event) {
    runtime_.scheduler.schedule(Scheduler::Track::Real, {},
                                life_.bind([this, event] { events.emit(event); }));
}

}  // namespace rt
