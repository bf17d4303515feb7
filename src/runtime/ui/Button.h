#pragma once

#include <string>

#include "runtime/ui/Pressable.h"

namespace rt::ui {

/// A push button. It starts at the size that its label needs.
class Button : public Pressable {
public:
    /// `Mark::Back` and `Mark::Forward` make the back and the forward button.
    Button(Theme& theme, std::string label, Mark mark = Mark::None);

    bool selected = false;  ///< Lit, like the current tab.
    bool framed = true;     ///< False for an icon that is a button's picture by itself.

    const std::string& label() const { return label_; }
    void setLabel(std::string label);
    Mark mark() const { return mark_; }

    /// Shown before the label.
    void setIcon(std::unique_ptr<DisplayObject> icon);

protected:
    void draw(DrawList& list, const DrawState& state) const override;

private:
    /// What the mark takes of the width, with the space beside it.
    double markWidth() const;
    double iconWidth() const;
    void drawCaption(DrawList& list, const DrawState& state, Rect area, Rgb ink) const;

    std::string label_;
    Texture caption_;
    Mark mark_;
    std::unique_ptr<DisplayObject> icon_;
};

}  // namespace rt::ui
