#pragma once

#include <string>

#include "runtime/ui/Label.h"
#include "runtime/ui/LayoutGroup.h"

namespace rt::ui {

/// The bar along the top of a panel: a title in the middle and room for a control at each end.
class Header : public LayoutGroup {
public:
    explicit Header(Theme& theme);

    void setTitle(std::string title) { title_.setText(std::move(title)); }

    template <class T>
    T& setLeftItem(std::unique_ptr<T> item) {
        item->anchors = {.left = kItemMargin, .centerY = true};
        return add(std::move(item));
    }

    template <class T>
    T& setRightItem(std::unique_ptr<T> item) {
        item->anchors = {.right = kItemMargin, .centerY = true};
        return add(std::move(item));
    }

protected:
    void paint(Painter& painter) const override { painter.box(bounds(), skins::kPanel); }

private:
    static constexpr int kItemMargin = 3 * kDot;

    Label& title_;
};

/// A screen with a header, and the content in the room beneath it.
class Panel : public Screen {
public:
    explicit Panel(Theme& theme);

    LayoutGroup& content;
    Header& header;

protected:
    void paint(Painter& painter) const override { painter.box(bounds(), skins::kPanel); }
};

}  // namespace rt::ui
