/*
 * Shows the choice on a button and builds a fresh pop-up with a list each time it is triggered.
 * The list starts with the present selection, and a pick closes the pop-up and goes through
 * `setSelectedIndex`, as a call from outside does.
 */
#include "runtime/ui/PickerList.h"

#include <utility>

#include "runtime/ui/PopUp.h"

namespace rt::ui {
namespace {

constexpr int kMargin = 3 * kPadding;
constexpr int kBorder = 2 * kDot;

class Frame : public LayoutGroup {
public:
    using LayoutGroup::LayoutGroup;

protected:
    void paint(Painter& painter) const override { painter.box(bounds(), skins::kPanel); }
};

}  // namespace

PickerList::PickerList(Theme& theme, std::vector<std::string> items, std::string prompt)
    : Button(theme, prompt, Mark::Down), items_(std::move(items)), prompt_(std::move(prompt)) {
    triggered.connect(life().bind([this] { openList(); }));
}

void PickerList::setSelectedIndex(int index) {
    if (index < 0 || index >= std::ssize(items_)) index = List::kNone;
    // Picking the selected text again changes no label and emits nothing.
    if (std::exchange(selected_, index) == index) return;
    setLabel(index == List::kNone ? prompt_ : items_[index]);
    changed.emit();
}

std::unique_ptr<List> PickerList::makeList(double room) const {
    std::vector<ListItem> rows;
    for (const std::string& text : items_) rows.push_back({text});
    auto list = std::make_unique<List>(theme_, std::move(rows));
    // A list longer than the room is cut to it and scrolls. The width may be 0, as the left and
    // right anchors set it later.
    list->setSize(0, std::min(list->height(), room));
    // Comes after the sizing, because scrolling the row into view depends on the list's height.
    list->setSelectedIndex(selected_);
    list->anchors = {.right = kBorder, .left = kBorder, .centerY = true};
    return list;
}

void PickerList::openList() {
    auto& popUp = make<PopUp>(theme_);
    auto& beside = popUp.make<Pressable>(theme_);
    beside.anchors = Anchors::fill();
    beside.triggered.connect(popUp.life().bind([&popUp] { popUp.close(); }));

    auto& frame = popUp.make<Frame>(theme_);
    auto& list = frame.add(makeList(popUp.height() - 4 * kMargin));
    frame.anchors = {.right = kMargin, .left = kMargin, .centerY = true};
    // No anchor sets the frame's height, so it is made here from the list plus a border above and
    // below.
    frame.setSize(popUp.width(), list.height() + 2 * kBorder);
    list.picked.connect(popUp.life().bind([this, &popUp, &list] {
        popUp.close();
        setSelectedIndex(list.selectedIndex());
    }));
    popUp.open();
}

}  // namespace rt::ui
