#pragma once

#include "game/datas/Chara.h"
#include "game/gameMain/board/objectCodes.h"

namespace velmor {

class scMain;

/// The floor builder: turns the layout into the scene's board objects.
class objectManager {
public:
    objectManager(MainView& root, scMain& scene) : m(root), p(scene) {}

    /// Fills the scene's grid from the floor's layout.
    void setMaps();
    /// Builds the objects, the hero and the cursor. The fires and ground markers must be there.
    void init();

private:
    using Builder = void (objectManager::*)(const ObjectCode&, Cell);

    void buildPass(ObjectCode::Pass pass, Builder build);
    void buildFixed(const ObjectCode& code, Cell cell);
    void buildHero(const ObjectCode& code, Cell cell);
    void buildRest(const ObjectCode& code, Cell cell);
    Chara& build(Key image, Key kind, Cell cell, ActorOwner* owner);
    ActorOwner& ownerOf(Key kind);
    void dressFixed(Chara& object);
    void findNamedObjects();

    MainView& m;
    scMain& p;
    bool lastStage = false;  ///< The floor has pedestals, and so no way out.
};

}  // namespace velmor
