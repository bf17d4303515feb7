#pragma once

#include <array>

#include "game/datas/Chara.h"
#include "game/gameMain/enemies/spellFlight.h"

namespace velmor {

class scMain;

/// The casters' cycle of appearing, casting and vanishing, and the flights of all spells.
class enemyMagician : public ActorOwner {
public:
    enemyMagician(MainView& root, scMain& scene) : m(root), p(scene) {}

    static constexpr std::size_t spellMax = 10;
    /// The pool; a sprite is shown while it flies, and is alive when it will kill.
    std::array<Chara*, spellMax> spell{};

    void init();

    /// Moves every caster on by a turn. Unless the result is 0 a volley follows, and its end calls
    /// the scene's `endSpells`.
    unsigned setEnemyAction();

    /// One spell through the walls, for which no turn waits.
    void shotSpellVelmor(const Chara& boss, Direction way);

    /// At a death: all hang where they are, and only the killing one goes on flickering.
    void freezeSpells();
    void dropSpells();

    void endMotion(Key notice) override;
    void endBlink(Key notice) override;

private:
    // enemyMagician.cpp
    void appear(Chara& caster, bool first);
    void passTurn(Chara& caster);

    // spells.cpp
    void shotSpell();
    SpellKind spellKindOf(const Chara& caster);
    void launch(const Chara& caster, SpellKind kind, Direction way, ClaimedWalls& claimed);
    void fly(Chara& sprite, Cell from, Cell stop, Direction way, rt::Callback<> onEnd);
    void setShieldSpell(Chara& sprite, SpellKind kind);
    void endSpell(Chara& sprite, SpellKind kind);
    void chkEndAllSpells();

    MainView& m;
    scMain& p;
    std::size_t spellCnt = 0;  ///< The sprite that the next launch takes.
    bool volleyFlying_ = false;
};

}  // namespace velmor
