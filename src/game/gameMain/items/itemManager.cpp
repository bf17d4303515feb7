/*
 * Keeps the item button, the selector overlay and the hero's outfit in step with the selected
 * item. `init` must come first, because the selection and list updates use `itemSelector` without
 * a check. A pick-up runs through `addItem`, which selects the item and blinks it, and
 * `endGotItem`, which settles what stays selected. The carried list and the selection are kept in
 * `m`, while the used-up marks belong to this object and go with it.
 */
#include "game/gameMain/items/itemManager.h"

#include "game/gameMain/items/ItemSelector.h"
#include "game/gameMain/scene/scMain.h"
#include "game/uiUtility.h"

namespace velmor {
namespace {

constexpr int kButtonSide = dots(22);
constexpr int kButtonX = (MainView::w - kButtonSide) / 2;
constexpr int kButtonY = MainView::h - dots(18) - scMain::adHeight;
constexpr double kUsedUpAlpha = 0.2;

constexpr int kPickUpMS = 2000;
constexpr Blink kPickUpBlink{
    .seconds = kPickUpMS / 1000.0, .maxAlpha = 0.8, .minAlpha = 0.4, .interval = 20};

/// Left selected, these would spend the player's next tap, or be spent by it.
constexpr KindSet kNotKeptSelected{keys::target, keys::merrowin, keys::potionofpower, keys::nerith};
constexpr KindSet kFullGear{keys::hyperhelmet, keys::hyperarmor,  keys::blueshield,
                            keys::jetboots,    keys::blueguntlet, keys::exculiver};

// What carrying one of the `kinds` gives: `power` is added to the hero's total, and `apply` sets
// his gear. The lambdas below capture nothing, so they convert to plain function pointers and the
// table can be constant.
struct LastingEffect {
    KindSet kinds;
    int power;
    void (*apply)(HeroGear&);
};

constexpr LastingEffect kLastingEffects[] = {
    {{keys::hyperhelmet}, 1, [](HeroGear& gear) { gear.gotHelm = true; }},
    {{keys::hyperarmor}, 1, [](HeroGear& gear) { gear.gotArmor = true; }},
    {{keys::redshild}, 1, [](HeroGear& gear) { gear.shieldGrade = 2; }},
    {{keys::blueshield}, 1, [](HeroGear& gear) { gear.shieldGrade = 3; }},
    {{keys::dragonsword}, 1, [](HeroGear& gear) { gear.swordGrade = 2; }},
    {{keys::exculiver}, 1, [](HeroGear& gear) { gear.swordGrade = 3; }},
    {{keys::blueguntlet}, 0, [](HeroGear& gear) { gear.gotGuntlet = true; }},
    {{keys::jetboots},
     0,
     [](HeroGear& gear) {
         gear.gotBoots = true;
         gear.speed = HeroGear::kJetBootsSpeed;
     }},
};

}  // namespace

itemManager::itemManager(MainView& root, scMain& scene)
    : m(root), p(scene), pickUpTimer_(root.runtime.scheduler) {}

// Defined here because destroying the `unique_ptr` needs the complete `ItemSelector`, which the
// header only declares.
itemManager::~itemManager() = default;

void itemManager::init() {
    qbItem = &p.make<rt::QuadBatch>();
    qbItem->setPosition({kButtonX, kButtonY});
    qbItem->addQuad(*uiUtility::createQuad(kButtonSide, kButtonSide, 0, 0, 0xEEEEEE, 0xFFFFFF));
    qbItem->addQuad(
        *uiUtility::createQuad(dots(20), dots(20), dots(1), dots(1), 0x555555, 0x222222));

    itemSelector = std::make_unique<ItemSelector>(m);
    itemSelector->chosen.connect(p.life().bind([this](const std::string& key) { choose(key); }));
    updateItemList();
    // Comes last: it puts the stored selection's icon over the button quads added above, and needs
    // the selector to exist.
    setSelectItem(m.selectedItem);
}

void itemManager::remove() {
    // The timer goes first, since `endGotItem` would use the selector that is given up next.
    pickUpTimer_.stop();
    m.runtime.discard(std::move(itemSelector));
}

// The coordinates are cut to whole pixels and the edges do not count, so x = kButtonX + 0.9 is
// still a miss.
bool itemManager::chkTapButton(rt::Point at) {
    constexpr int kBottom = MainView::h - scMain::adHeight;
    const int x = static_cast<int>(at.x);
    const int y = static_cast<int>(at.y);
    const bool hit =
        x > kButtonX && x < kButtonX + kButtonSide && y > kBottom - kButtonSide && y < kBottom;
    if (hit) itemSelector->visible = true;
    return hit;
}

void itemManager::choose(Key key) {
    if (p.cleared) return;
    // The paper is read, not selected, so the button keeps its item and the selector stays open.
    if (key == keys::hintPaper) return p.hint.showHint(hintManager::kCarriedPaper);
    setSelectItem(key);
    itemSelector->visible = false;
}

// The suit is checked before and after the selection changes, so it is put on or taken off only on
// a real change; choosing the suit twice does neither. Any item but the scroll ends a running
// whirlwind.
void itemManager::setSelectItem(Key key) {
    kelManager& kel = p.kel;
    const bool wasInSuit = kel.inPuffsuit();
    showOnButton(key);
    m.selectedItem = std::string(key);

    kel.wearOrnament(m.selectedItem == keys::flower ? keys::flower : "");
    if (m.selectedItem == keys::rukamon) kel.setRukamon = true;
    if (kel.nowTornesk && m.selectedItem != keys::makimono) {
        kel.endWhirlwind();
        kel.setMotion(HeroMotion::walkStop);
    }
    if (kel.inPuffsuit() != wasInSuit) wasInSuit ? kel.removePuffsuit() : kel.setPuffsuit();
    kel.setHelm();
    // `showOnButton` has just added an icon to the scene, so an attached selector is added again
    // to stay above it.
    if (itemSelector->parent()) p.addChild(*itemSelector);
}

void itemManager::showOnButton(Key key) {
    if (btnItem) std::exchange(btnItem, nullptr)->remove();
    if (key.empty()) return;
    btnItem = &p.add(m.ico->getChara(key));
    btnItem->setPosition(qbItem->position() + dots(3, 3));
    steadyButton();
}

void itemManager::steadyButton() {
    if (!btnItem) return;
    btnItem->removeBlink();
    btnItem->setAlpha(isUsedUp(btnItem->kind) ? kUsedUpAlpha : 1);
}

void itemManager::setItemAlpha(Key key) {
    // The mark must precede the selection, because `steadyButton` reads it to choose the new
    // icon's alpha.
    alphaItem.emplace_back(key);
    setSelectItem(key);
    updateItemList();
}

void itemManager::applyLastingEffect(kelManager& kel, Key key) {
    const LastingEffect* effect = rowFor(key, kLastingEffects);
    if (!effect) return;
    kel.gotPow += effect->power;
    effect->apply(kel);
}

// A second copy is shown and blinks like the first, but adds no list entry and no power.
void itemManager::addItem(Key key) {
    const bool isNew = !m.carries(key);
    if (isNew) {
        m.ownTreasure.emplace_back(key);
        applyLastingEffect(p.kel, key);
        p.kel.updateKelFps();
        p.updateTopPanel();
    }
    // A first potion gives false, so the earlier selection returns after 2000 ms; a potion already
    // carried gives true and stays selected. The earlier selection must be saved before
    // `setSelectItem` overwrites it.
    useDirectGotItem = !isNew || !kNotKeptSelected.contains(key);
    currentItem = m.selectedItem;
    setSelectItem(key);
    nowBlinking = true;
    btnItem->blink(kPickUpBlink);
    pickUpTimer_.once(kPickUpMS, [this] { endGotItem(); });
    p.chkAchievementTreasure(key);
}

void itemManager::endGotItem() {
    nowBlinking = false;
    if (!useDirectGotItem && !p.cleared) setSelectItem(currentItem);
    // Needed when the pick-up stays selected, as its icon is then not replaced and would keep its
    // blink.
    steadyButton();
    updateItemList();
    // Checked after each pick-up, so the full set can be reported more than once.
    if (std::ranges::all_of(kFullGear, [&](Key gear) { return m.carries(gear); })) {
        p.chkAchievementTreasure(keys::full);
    }
}

// Changes the list alone. The button and the selector's icons still show the item until the caller
// updates them, as `giveAway` does.
void itemManager::removeItem(Key key) {
    std::erase(m.ownTreasure, key);
}

void itemManager::giveAway(Key key) {
    removeItem(key);
    setSelectItem("");
    updateItemList();
}

void itemManager::updateItemList() {
    itemSelector->setItems(m.ownTreasure, alphaItem);
}

}  // namespace velmor
