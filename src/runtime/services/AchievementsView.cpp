/*
 * Builds a full-size panel with a header that counts the unlocked achievements, a paged list with
 * one tile per row, and a footer with a page indicator between two turning buttons. The rows are
 * read once, during construction, so a later unlock does not show in an open view. Swipes and
 * buttons both act on `pages_`, whose `scrolled` signal keeps the indicator up to date.
 */
#include "runtime/services/AchievementsView.h"

#include "runtime/Runtime.h"
#include "runtime/ui/Button.h"

namespace rt {
namespace {

constexpr ui::TiledPages::Grid kGrid{
    .columns = 1, .rows = 11, .tile = {296, 32}, .gap = 2, .paddingTop = 6};
constexpr int kMargin = 12;
// The pages end this far above the bottom, which leaves the footer to the buttons and the
// indicator.
constexpr int kFooterHeight = ui::kControlHeight + kMargin;
constexpr int kTurnButtonWidth = 64;
constexpr int kDotGap = 8;

/// A title beside a medal, or beside the empty socket that waits for one.
class RowTile : public ui::Control {
public:
    // The title is made into a texture once here, and `paint` reuses it.
    RowTile(ui::Theme& theme, const AchievementsView::Row& row)
        : Control(theme), title_(theme.text(row.title)), unlocked_(row.unlocked) {
        setSize(kGrid.tile.width, kGrid.tile.height);
    }

private:
    void paint(ui::Painter& painter) const override {
        // The medal is a square as high as the row, shrunk on each side; the text takes the width
        // that remains to its right.
        const Rect medal = ui::inset({0, 0, height(), height()}, 2 * ui::kDot);
        const double textX = medal.right() + ui::kPadding;
        painter.box(bounds(), unlocked_ ? kLitRow : kDarkRow);
        painter.box(medal, unlocked_ ? ui::skins::kSelected : kSocket);
        if (unlocked_)
            painter.centered(theme_.mark(ui::Mark::Tick), medal, ui::colors::kTextOnAccent);
        painter.leading(title_, {textX, 0, width() - textX, height()},
                        unlocked_ ? ui::colors::kAccent : ui::colors::kFaint);
    }

    static constexpr ui::Skin kLitRow{0xAD7B00, 0x000000, 0x000000, 0x000000};
    static constexpr ui::Skin kDarkRow{0x000000, 0x000000, 0x000000, 0x000000};
    static constexpr ui::Skin kSocket{0x333333, 0x000000, 0x000000, 0x000000};

    Texture title_;
    bool unlocked_;
};

}  // namespace

AchievementsView::AchievementsView(Runtime& runtime, const std::vector<Row>& rows,
                                   Callback<> onClose)
    : theme_(runtime),
      panel_(theme_),
      pages_(panel_.content.make<ui::TiledPages>(theme_, kGrid)),
      indicator_(panel_.content.make<ui::PageIndicator>(theme_, kDotGap)) {
    // The references `pages_` and `indicator_` point at children that the panel's content owns, so
    // `panel_` has to be initialised before them, as the order of the members ensures.
    addHeader(rows, std::move(onClose));
    addPages(rows);
    addTurnButton(-1);
    addTurnButton(1);
    panel_.setSize(runtime.screen.dialogs.size.width, runtime.screen.dialogs.size.height);
    addChild(panel_);
}

void AchievementsView::addHeader(const std::vector<Row>& rows, Callback<> onClose) {
    const auto unlocked = std::ranges::count_if(rows, &Row::unlocked);
    // With 3 of 12 unlocked the title ends in "3/12".
    panel_.header.setTitle("実績 " + std::to_string(unlocked) + "/" + std::to_string(rows.size()));
    auto& close = panel_.header.setRightItem(std::make_unique<ui::Button>(theme_, "閉じる"));
    close.triggered.connect(std::move(onClose));
}

void AchievementsView::addPages(const std::vector<Row>& rows) {
    std::vector<std::unique_ptr<DisplayObject>> tiles;
    for (const Row& row : rows) tiles.push_back(std::make_unique<RowTile>(theme_, row));
    pages_.anchors = {
        .top = 0, .right = 2 * ui::kDot, .bottom = kFooterHeight, .left = 2 * ui::kDot};
    pages_.setTiles(std::move(tiles));
    // Bound to this view's lifetime, as the turning buttons are below.
    pages_.scrolled.connect(life().bind([this] { showPageNumber(); }));
    indicator_.anchors = {.bottom = kFooterHeight / 2, .centerX = true};
    // Sets the first page number by hand, after `setTiles`, because the page count depends on the
    // tiles.
    showPageNumber();
}

void AchievementsView::addTurnButton(int step) {
    const bool forward = step > 0;
    auto& button =
        panel_.content.make<ui::Button>(theme_, "", forward ? ui::Mark::Forward : ui::Mark::Back);
    button.setSize(kTurnButtonWidth, ui::kControlHeight);
    button.anchors.bottom = kMargin - 2 * ui::kDot;
    (forward ? button.anchors.right : button.anchors.left) = kMargin;
    button.triggered.connect(life().bind([this, step] {
        // Wraps round at both ends. Adding the page count keeps the sum from going negative: of 3
        // pages, a step back from page 0 gives (0 - 1 + 3) % 3 = 2.
        pages_.showPage((pages_.pageIndex() + step + pages_.pageCount()) % pages_.pageCount());
    }));
}

DisplayObject* AchievementsView::hitTestLocal(Point point) {
    DisplayObject* hit = Container::hitTestLocal(point);
    // Claiming the points that no child takes makes `Screen` choose the dialogs layer, so touches
    // do not reach the app's stage beneath.
    return hit ? hit : this;
}

}  // namespace rt
