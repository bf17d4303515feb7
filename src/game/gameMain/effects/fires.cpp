// The fire of each cell. One whose `cntMax` is 0 burns until it is put out.

#include "game/gameMain/effects/effectManager.h"
#include "game/gameMain/scene/scMain.h"

namespace velmor {

void effectManager::initFire() {
    for (const Cell cell : kAllCells) {
        fire[cell] = addHidden(keys::fire, cell);
        fire[cell]->alive = false;
    }
}

void effectManager::layFire(Cell cell) {
    fire[cell]->alive = true;
    // The fire is alive but still hidden, which is how `chkFire` recognises it as newly laid.
    fire[cell]->cntMax = 0;
}

void effectManager::addFire(Cell cell, int turns) {
    Chara& flame = *fire[cell];
    flame.alive = true;
    flame.cnt = 0;
    flame.cntMax = turns;
    showAt(flame, cell, motions::idle);
}

void effectManager::chkFire() {
    for (const Cell cell : kAllCells) {
        Chara& flame = *fire[cell];
        if (!flame.alive) continue;
        if (!flame.visible) {
            // With `turns` at 3, a lit fire goes out at the third check after `addFire`. A laid
            // one is shown here first and, with `cntMax` 0, is never counted.
            showAt(flame, cell, motions::idle);
        } else if (flame.cntMax != 0 && ++flame.cnt == flame.cntMax) {
            putOutFire(cell);
        }
    }
}

void effectManager::putOutFire(Cell cell) {
    // The cell stops being deadly at once, while the flame is still dying down.
    fire[cell]->alive = false;
    // Column 3, row 5 adds "35" to the notice. `endFire` doubles each digit to get the cell {6,
    // 10}, so columns and rows must stay below 10.
    fire[cell]->play(motions::end, std::string(notices::fireEnd) + std::to_string(cell.column()) +
                                       std::to_string(cell.row()));
}

void effectManager::endFire(Key notice) {
    const Key digits = notice.substr(notices::fireEnd.size());
    takeOut(*fire[{2 * (digits[0] - '0'), 2 * (digits[1] - '0')}]);
}

}  // namespace velmor
