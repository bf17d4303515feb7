#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace rt {

/// Keeps what an event discards until that event is over, because the event's code may well be
/// running inside it.
class Graveyard {
public:
    ~Graveyard() { clear(); }

    void bury(std::shared_ptr<void> object) { buried_.push_back(std::move(object)); }

    void clear() {
        // A destructor may discard more.
        while (!buried_.empty()) std::exchange(buried_, {}).clear();
    }

private:
    std::vector<std::shared_ptr<void>> buried_;
};

}  // namespace rt
