#pragma once

#include "game/datas/Chara.h"

namespace velmor {

class scMain;

/// A roper is not fought but crossed: the two swap cells, again and again while the sword is out.
class enemyRoper : public ActorOwner {
public:
    enemyRoper(MainView& root, scMain& scene) : m(root), p(scene) {}

    /// Replaces the step onto the roper's cell, and ends as a step does.
    void startCross(Chara& roper);

private:
    void cross();
    void deadRoper();
    void deadKel();
    void setKelHp();
    void endWalk();

    MainView& m;
    scMain& p;
    Chara* opp = nullptr;
};

}  // namespace velmor
