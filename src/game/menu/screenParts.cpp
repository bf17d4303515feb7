/*
 * Gives the screens shared paving, play counting and tallying.
 */
#include "game/menu/screenParts.h"

#include "game/gameMain/gimmickManager.h"
#include "game/main.h"
#include "game/utils/iconManager.h"

namespace velmor {

void addPaving(rt::Container& screen, const MainView& m) {
    screen.add(m.ico->getTilePattern(keys::velmortile, m.w, m.h, 16, 8));
}

void countPlay(main& document) {
    // Raises the field first, so memory and store hold the same count.
    document.setSoValue(store::playCnt, ++document.playCnt);
}

unsigned tallyPercent(MainView& m) {
    // Both calls come before percent is read.
    m.gimmick->setResult();
    m.gimmick->traceResult();
    return m.gimmick->percent;
}

}  // namespace velmor
