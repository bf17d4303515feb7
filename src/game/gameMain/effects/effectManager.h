#pragma once

#include <vector>

#include "game/datas/Chara.h"

namespace velmor {

class scMain;

/// The short-lived things on the board, and the flights and outcomes of the item weapons. An
/// effect that a tap began ends the scene's action, exactly once.
class effectManager : public ActorOwner {
public:
    effectManager(MainView& root, scMain& scene);

    /// One for each cell. A cell whose fire is alive kills the hero who steps into it.
    CellGrid<Chara*> fire;

    /// This attempt's answer: the ground object to destroy first, or on the blaster's floor the
    /// three flyers to shoot, in order.
    std::vector<Key> flagBlasterKind;
    /// The ground objects destroyed, or the right flyers shot, so far.
    std::size_t flagBlasterCnt = 0;

    // effectManager.cpp

    void addUnderObjects();
    void addForeObjects();
    /// The attempt is over: what is on its way will never arrive.
    void dropShots();
    /// The poison cloud of a mushroom.
    void getKinoko();
    /// With `endsAction` the action lasts as long as the mist.
    void setMist(Cell cell, bool endsAction);
    /// A speech bubble; it replaces the last one.
    void addFuki(Cell cell, Key motion);
    void endMotion(Key notice) override;

    // fires.cpp

    /// A fire that shows at the next check and never burns down.
    void layFire(Cell cell);
    void addFire(Cell cell, int turns = 999);
    /// Shows laid fires and counts lit ones down.
    void chkFire();
    void putOutFire(Cell cell);

    // fireball.cpp

    /// False when it has been thrown on this floor already.
    bool chkFireball(Cell cell);

    // shots.cpp; `chara` is the object aimed at, if any.

    void shotZapper(Cell cell, Chara* chara);
    void shotBlaster(Cell cell, Chara* chara);

    // pump.cpp

    /// How many cells the pump can reach to that side of the hero: 0, 1 or 2.
    int pumpReach(Direction side) const;
    void shotPump(Direction side);
    /// The pumped creature is full; its owner passes the notice on.
    void punked();
    /// The burst's sound has ended.
    void endPunked();

    // fishing.cpp

    /// False when the hero cannot cast into that cell.
    bool chkSao(Cell cell);

private:
    Chara* addHidden(Key entry, Cell cell = {});
    static void showAt(Chara& effect, Cell cell, Key motion, Key notice = "");
    static void hide(Chara& effect);
    void endFlash(Chara& flash);
    void endMist();
    void removeFuki();

    void initFire();
    void endFire(Key notice);

    std::optional<double> fireballHitTime(Direction way) const;
    void hitFireball();
    void endFireball();

    void initFlagBlasterKind();
    bool chkHitZapper() const;
    void dropBomb();
    void bombZapper();
    void growTower();
    bool settleZapperHit();
    bool chkHitBlaster() const;
    void hitBlaster();
    void countFlyer();

    Chara* pumpableAt(Cell cell) const;
    void hitPump();
    void endPump();

    void castRod(Direction side);
    void endSaoHit();
    void endSaoHazure();  ///< Nothing has bitten.
    void removeSao();

    MainView& m;
    scMain& p;

    // Made once, and shown when needed.
    Chara* target = nullptr;  ///< The zapper's sight.
    Chara* zapper = nullptr;  ///< Its bomb.
    Chara* bombed = nullptr;  ///< The bomb's explosion.
    Chara* blaster = nullptr;
    Chara* hit = nullptr;  ///< The flash of the blaster's hit.
    Chara* fireball = nullptr;
    Chara* mist = nullptr;
    Chara* pump = nullptr;
    rt::Image* doku = nullptr;  ///< The poison cloud.

    // Made for each use.
    Chara* sao = nullptr;   ///< The fishing rod.
    Chara* fuki = nullptr;  ///< The speech bubble.

    // Board objects that an effect is busy with.
    Chara* targetChara = nullptr;
    Chara* pumpChara = nullptr;
    Chara* anamon = nullptr;  ///< The catch.

    bool mistEndsAction_ = false;
};

}  // namespace velmor
