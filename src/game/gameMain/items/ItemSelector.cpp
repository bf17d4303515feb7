/*
 * Builds the item overlay from a panel of paged icons, a page indicator and a description strip,
 * and turns releases on icons into a description or a choice. `setItems` makes a new set of icons,
 * and each icon's finger reports to `eRelease`, which compares the item with `currentTreasure` and
 * then either updates the strip or emits `chosen`. The position queries find an icon by its
 * `name`, so they answer for the list that was set last.
 */
#include "game/gameMain/items/ItemSelector.h"

#include "game/MainView.h"
#include "game/gameMain/items/DescriptionStrip.h"
#include "game/uiUtility.h"
#include "game/utils/fontManager.h"
#include "game/utils/iconManager.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/PageIndicator.h"
#include "runtime/ui/Panel.h"
#include "runtime/ui/TiledPages.h"

namespace velmor {
namespace {

namespace ui = rt::ui;

constexpr int kDot = MainView::dotSize;
constexpr rt::Size kPanelSize{80 * kDot, 100 * kDot};
constexpr int kPanelTop = 60;
constexpr rt::Size kTitleSize{120, 40};
constexpr int kIndicatorGap = 10;

/// The gap is the widest at which four icons fit the panel either way.
constexpr ui::TiledPages::Grid kGrid{
    .columns = 4, .rows = 4, .tile = {16 * kDot, 16 * kDot}, .gap = 12, .paddingTop = 20};

constexpr double kUsedUpAlpha = 0.1;
constexpr auto kLongPress = std::chrono::milliseconds(300);

std::unique_ptr<rt::Quad> shade(double alpha) {
    auto quad = std::make_unique<rt::Quad>(0, 0, 0x000000);
    quad->setAlpha(alpha);
    return quad;
}

}  // namespace

// Carries its item's key in `name`, which both the touch callback and `tileOf` rely on. The
// callback holds the selector by reference, so an icon must not outlive it.
class ItemSelector::Icon : public rt::Image {
public:
    Icon(ItemSelector& selector, const std::string& item, bool usedUp)
        : Image(selector.m.ico->getTexture(item)),
          finger_(*this, selector.m.runtime.scheduler, [this, &selector](rt::Touch touch) {
              if (touch.phase == rt::TouchPhase::Ended) selector.eRelease(name, finger_);
          }) {
        name = item;
        // A used-up item keeps its tile, so marking it does not shift the icons after it.
        touchable = !usedUp;
        if (usedUp) setAlpha(kUsedUpAlpha);
    }

private:
    ui::Finger finger_;
};

ItemSelector::ItemSelector(MainView& root) : LayoutGroup(*root.theme), m(root) {
    setBackground(shade(0.2));
    initPanel();
    // Must follow `initPanel`, because it reads `pages_` at once.
    initIndicator();
    mcDesc = &make<DescriptionStrip>(m);
    setSize(MainView::w, MainView::h);
}

void ItemSelector::initPanel() {
    auto& panel = make<ui::Panel>(theme_);
    panel.anchors = {.top = kPanelTop, .centerX = true};
    panel.setBackground(shade(0.8));
    initHeader(panel.header);
    pages_ = &panel.content.make<ui::TiledPages>(theme_, kGrid);
    pages_->anchors = ui::Anchors::fill();
    panel.setSize(kPanelSize.width, kPanelSize.height);
}

void ItemSelector::initHeader(ui::Header& header) {
    const auto [titleWidth, height] = kTitleSize;
    header.setSize(0, height);
    header.setBackground(uiUtility::createQuad(10, 10, 0, 0, 0x007700, 0x005500));
    header.add(m.font->createBitmapFontText("ITEM", titleWidth, height, 0xFFFFFF, 0, 0));

    auto& btBack = header.make<ui::Button>(theme_, "");
    btBack.framed = false;
    btBack.setIcon(std::make_unique<rt::Image>(m.ico->getTexture(keys::closeButton)));
    btBack.setSize(height, height);
    btBack.anchors = {.top = 0, .right = 0};
    // Only hides the overlay: the list and `currentTreasure` stay as they were when it is opened
    // again.
    btBack.triggered.connect(life().bind([this] { visible = false; }));
}

void ItemSelector::initIndicator() {
    auto& indicator = make<ui::PageIndicator>(theme_, kIndicatorGap);
    indicator.anchors = {.top = kPanelTop + kPanelSize.height, .centerX = true};
    const auto follow = [this, &indicator] {
        indicator.setPages(pages_->pageCount(), pages_->pageIndex());
    };
    pages_->scrolled.connect(life().bind(follow));
    // Sets the first state by hand, since no scroll has been reported yet.
    follow();
}

// Icons follow the order of `carried`. Empty entries get no tile, and an item listed twice gets
// two. `currentTreasure` is left alone, so an item described before the call can still be chosen
// with one tap after it.
void ItemSelector::setItems(const std::vector<std::string>& carried,
                            const std::vector<std::string>& usedUp) {
    std::vector<std::unique_ptr<DisplayObject>> icons;
    for (const std::string& item : carried) {
        if (item.empty()) continue;
        icons.push_back(std::make_unique<Icon>(*this, item, isOneOf(item, usedUp)));
    }
    pages_->setTiles(std::move(icons));
}

void ItemSelector::dispDesc() {
    mcDesc->show(currentTreasure);
}

// With nothing described, a tap on A describes A, and a second tap of 120 ms chooses it. Holding
// the described item for 300 ms or more, or dragging it, does nothing. The first release on
// another item describes it however long it was held.
void ItemSelector::eRelease(const std::string& item, const ui::Finger& finger) {
    if (!visible) return;  // The hero died under the finger.
    if (item != currentTreasure) {
        currentTreasure = item;
        dispDesc();
    } else if (finger.held() < kLongPress && !finger.dragged()) {
        chosen.emit(item);
    }
}

// The index counts tiles, not entries of the carried list: for "", A, B the tile of B is 1. Of two
// equal items the first is found.
std::optional<std::size_t> ItemSelector::tileOf(Key item) const {
    const auto& icons = pages_->tiles();
    const auto icon = std::ranges::find(icons, item, &DisplayObject::name);
    if (icon == icons.end()) return std::nullopt;
    return icon - icons.begin();
}

std::optional<rt::Point> ItemSelector::iconCenter(Key item) const {
    const auto tile = tileOf(item);
    if (!tile) return std::nullopt;
    const DisplayObject& icon = *pages_->tiles()[*tile];
    // The stage's origin in the icon's coordinates, negated, is where the icon's own origin lies
    // on the stage. For an unscaled 48 by 48 icon at (100, 200) this gives (24, 24) - (-100, -200)
    // = (124, 224).
    return rt::Point{icon.bounds().width, icon.bounds().height} * 0.5 - icon.stageToLocal({});
}

std::optional<int> ItemSelector::pageOf(Key item) const {
    const auto tile = tileOf(item);
    return tile ? std::optional(pages_->pageOf(*tile)) : std::nullopt;
}

int ItemSelector::pageIndex() const {
    return pages_->pageIndex();
}

bool ItemSelector::atRest() const {
    return pages_->atRest();
}

}  // namespace velmor
