#pragma once

#include <set>

#include "game/keys.h"

namespace velmor {

class MainView;

/// The completion record: which of the tower's hidden features this run has found.
class gimmickManager {
public:
    explicit gimmickManager(MainView& root) : m(root) {}

    static constexpr unsigned total = 30;

    // The marks that the floor play sets; the others follow from the items carried.
    bool bikini = false;
    bool specialFlag = false;
    bool clearAll = false;

    unsigned percent = 0;  ///< Of the last tally.

    /// Clears the marks. Until then a mark stays, even when its item has been given away.
    void init();
    /// The tally.
    void setResult();
    void traceResult() const;

private:
    MainView& m;
    std::set<Key> marks_;
};

}  // namespace velmor
