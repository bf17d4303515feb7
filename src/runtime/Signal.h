#pragma once

#include <vector>

#include "runtime/Lifetime.h"

namespace rt {

/// A list of listeners. A listener leaves it when its `Lifetime` ends.
template <class... Args>
class Signal {
public:
    void connect(Callback<Args...> listener) {
        std::erase_if(listeners_, [](const auto& old) { return !old.alive(); });
        listeners_.push_back(std::move(listener));
    }

    /// Calls those who listened when the call began; they may change or destroy the signal.
    void emit(Args... args) const {
        const auto listeners = listeners_;
        for (const auto& listener : listeners) listener(args...);
    }

private:
    std::vector<Callback<Args...>> listeners_;
};

}  // namespace rt
