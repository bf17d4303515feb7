#pragma once

#include <string>
#include <vector>

#include "runtime/ui/PageIndicator.h"
#include "runtime/ui/Panel.h"
#include "runtime/ui/TiledPages.h"

namespace rt {

/// The list of all achievements, in pages that are turned by a swipe or by two buttons. It covers
/// the screen's `dialogs` layer and takes every touch.
class AchievementsView : public Container {
public:
    struct Row {
        std::string title;
        bool unlocked = false;
    };

    AchievementsView(Runtime& runtime, const std::vector<Row>& rows, Callback<> onClose);

    int pageIndex() const { return pages_.pageIndex(); }

protected:
    /// Also beside the stage, where the screen has room.
    DisplayObject* hitTestLocal(Point point) override;

private:
    void addHeader(const std::vector<Row>& rows, Callback<> onClose);
    void addPages(const std::vector<Row>& rows);
    void addTurnButton(int step);
    void showPageNumber() { indicator_.setPages(pages_.pageCount(), pages_.pageIndex()); }

    ui::Theme theme_;
    ui::Panel panel_;
    ui::TiledPages& pages_;
    ui::PageIndicator& indicator_;
};

}  // namespace rt
