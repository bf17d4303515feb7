#pragma once

#include <ostream>

#include "restless/player/Referee.h"

namespace restless {

/// Does to the game what a command of `velmor-drive` does, and writes that command down first, so
/// that the script is whole even if the process dies. Every call throws the referee's `Fault`.
class Hand {
public:
    Hand(host::Session& game, std::ostream& script)
        : game_(game), script_(script), referee_(game) {}

    void seed(std::uint32_t value);
    void start(unsigned floor, const std::vector<std::string>& items);
    void setActive(bool active);

    void down(rt::Point at);
    void move(rt::Point to);
    void up(rt::Point at);
    void tap(rt::Point at);
    void tap(velmor::Cell cell);
    /// False when the item cannot be chosen now.
    bool select(velmor::Key item);

    void wait(int frames);
    /// False when `done` still does not hold after `seconds`. This alone is written down
    /// afterwards.
    bool waitUntil(const std::function<bool()>& done, double seconds);
    static constexpr int kLongestWaitSeconds = 60;

    /// Just before the finger comes down.
    rt::Signal<> touching;

private:
    template <class... Words>
    void note(std::string_view command, const Words&... words);
    void heedReferee() const;

    host::Session& game_;
    std::ostream& script_;
    Referee referee_;
};

}  // namespace restless
