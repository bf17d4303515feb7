#pragma once

#include "game/keys.h"

namespace velmor {

class MainView;
class scMain;

/// What each floor's chests hold, and what brings the main one out.
class treasureManager {
public:
    treasureManager(MainView& root, scMain& scene) : m(root), p(scene) {}

    /// The item in this floor's chest.
    Key treasure() const;
    /// The item in its second chest; empty where there is none to be had.
    Key treasure2() const;

    /// Whether the chest is to be shown now. On the last floor it never is, but the test ends the
    /// game when it finds the final arrangement.
    bool chkAppear();

private:
    MainView& m;
    scMain& p;
};

}  // namespace velmor
