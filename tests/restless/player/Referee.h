#pragma once

#include <stdexcept>
#include <string>

#include "game/datas/Cell.h"
#include "host/headless/Session.h"

namespace restless {

/// The game has done what it never may.
struct Fault : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Watches the hero in every frame. It judges by where his body is, not by the scene's own
/// account of what he is doing.
class Referee {
public:
    explicit Referee(host::Session& game);

    /// The first one seen; empty while all is well.
    const std::string& fault() const { return fault_; }

private:
    void look();
    void judgeStep(const velmor::scMain& floor);
    void judgeInput(const velmor::scMain& floor);
    void expect(bool condition, std::string_view complaint);

    const velmor::MainView& root_;
    rt::Watch attempt_;
    bool over_ = false;
    velmor::Cell from_;  ///< The last step.
    velmor::Cell to_;
    bool mayBounce_ = false;  ///< Something stood on `to_` as the step began.
    std::string fault_;
    rt::Lifetime life_;
};

}  // namespace restless
