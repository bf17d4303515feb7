/*
 * Passes actions on to the game and keeps the script in step with them. A command is noted before
 * it is done, but a wait after it, since its length is not known earlier. A touch first emits
 * `touching`, so a listener sees the game as it was before. A fault that the referee has found by
 * the end of a touch, start, selection or wait is thrown there.
 */
#include "restless/player/Hand.h"

namespace restless {

// std::endl flushes each line, so that it outlasts a crash in the call that follows.
template <class... Words>
void Hand::note(std::string_view command, const Words&... words) {
    ((script_ << command), ..., (script_ << ' ' << words)) << std::endl;
}

void Hand::heedReferee() const {
    if (!referee_.fault().empty()) throw Fault(referee_.fault());
}

void Hand::seed(std::uint32_t value) {
    note("seed", value);
    game_.runtime.random.seed(value);
}

void Hand::start(unsigned floor, const std::vector<std::string>& items) {
    std::string arguments = std::to_string(floor);
    for (const std::string& item : items) arguments += ' ' + item;
    note("start", arguments);
    game_.start(floor, items);
    heedReferee();
}

void Hand::setActive(bool active) {
    // A setting that changes nothing leaves no line in the script.
    if (active == game_.runtime.active()) return;
    note(active ? "activate" : "deactivate");
    game_.setActive(active);
}

void Hand::down(rt::Point at) {
    touching.emit();
    note("down", at.x, at.y);
    game_.down(at.x, at.y);
    heedReferee();
}

void Hand::move(rt::Point to) {
    note("move", to.x, to.y);
    game_.move(to.x, to.y);
    heedReferee();
}

void Hand::up(rt::Point at) {
    note("up", at.x, at.y);
    game_.up(at.x, at.y);
    heedReferee();
}

void Hand::tap(rt::Point at) {
    touching.emit();
    note("tap", at.x, at.y);
    game_.tap(at.x, at.y);
    heedReferee();
}

void Hand::tap(velmor::Cell cell) {
    touching.emit();
    note("cell", cell.x, cell.y);
    game_.cell(cell.x, cell.y);
    heedReferee();
}

bool Hand::select(velmor::Key item) {
    note("select", item);
    bool chosen = true;
    try {
        game_.select(item);
    } catch (const std::invalid_argument& refusal) {
        // The refused command already stands in the script, so its reason follows as a comment.
        note("# refused:", refusal.what());
        chosen = false;
    }
    heedReferee();
    return chosen;
}

void Hand::wait(int frames) {
    // The condition never holds, so the wait ends by time or by a fault.
    waitUntil([] { return false; }, rt::toSeconds(frames * rt::kFrameTime));
}

bool Hand::waitUntil(const std::function<bool()>& done, double seconds) {
    const auto now = [this] { return game_.runtime.scheduler.now(rt::Scheduler::Track::Real); };
    const rt::Duration began = now();
    // A fault also ends the wait, and is thrown below once the time has been noted.
    const bool came = game_.waitUntil([&] { return !referee_.fault().empty() || done(); }, seconds);
    // Notes the time that passed, not the limit: 0.516 seconds becomes 0.52.
    if (now() > began) note("wait", std::round(rt::toSeconds(now() - began) * 100) / 100);
    heedReferee();
    return came;
}

}  // namespace restless
