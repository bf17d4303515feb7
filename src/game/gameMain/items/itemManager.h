#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/datas/Chara.h"
#include "runtime/display/QuadBatch.h"

namespace velmor {

class ItemSelector;
class kelManager;
class scMain;

/// The carried items during one floor attempt: the item button, the selection, pick-ups, and the
/// uses that are not effects on the board. The list and the selection themselves are the root's.
class itemManager {
public:
    itemManager(MainView& root, scMain& scene);
    ~itemManager();

    std::unique_ptr<ItemSelector> itemSelector;  ///< Null until `init`.
    bool nowBlinking = false;  ///< Just after a pick-up, when no item can be used.

    void init();
    void remove();

    /// Opens the selector when the point is on the item button.
    bool chkTapButton(rt::Point at);

    /// An empty key selects nothing.
    void setSelectItem(Key key);
    /// Marks the item as used up for this attempt; it stays selected.
    void setItemAlpha(Key key);
    bool isUsedUp(Key key) const { return isOneOf(key, alphaItem); }
    void addItem(Key key);
    void removeItem(Key key);
    /// Takes the item out of the list and selects nothing.
    void giveAway(Key key);
    void updateItemList();

    /// Gives the hero what carrying the item does for him.
    static void applyLastingEffect(kelManager& kel, Key key);

    // itemActions.cpp; each answers whether the item acted on the cell.
    bool usePotion(Cell cell);
    bool putLod(Cell cell, Key rod);
    /// Begins the whirlwind's cry; the root calls `execTornesk` at its end.
    bool tornesk(Cell cell);
    void execTornesk();

private:
    void choose(Key key);
    void showOnButton(Key key);
    void steadyButton();
    void endGotItem();
    bool pourPotion(Cell cell);

    MainView& m;
    scMain& p;
    rt::QuadBatch* qbItem = nullptr;
    Chara* btnItem = nullptr;
    std::vector<std::string> alphaItem;  ///< The items used up.
    std::string currentItem;             ///< The selection before the last pick-up.
    bool useDirectGotItem = true;        ///< The last pick-up stays selected after its blink.
    rt::Timer pickUpTimer_;  ///< Not the button's own blink, which a new selection would cut off.
};

}  // namespace velmor
