#pragma once

#include "runtime/ui/Control.h"

namespace rt::ui {

/// A row of dots, one to a page, with that of the present page lit.
class PageIndicator : public Control {
public:
    PageIndicator(Theme& theme, int gap) : Control(theme), gap_(gap) { touchable = false; }

    void setPages(int count, int index);
    int pageCount() const { return count_; }
    int pageIndex() const { return index_; }

protected:
    void paint(Painter& painter) const override;

private:
    int gap_;
    int count_ = 0;
    int index_ = 0;
};

}  // namespace rt::ui
