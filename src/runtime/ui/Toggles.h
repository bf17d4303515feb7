#pragma once

#include <string>

#include "runtime/ui/Glide.h"
#include "runtime/ui/Pressable.h"

namespace rt::ui {

/// Something on or off, which every press turns over.
class Toggle : public Pressable {
public:
    Signal<> changed;

    bool selected() const { return selected_; }

protected:
    Toggle(Theme& theme, bool selected);

private:
    bool selected_;
};

class ToggleSwitch : public Toggle {
public:
    ToggleSwitch(Theme& theme, bool selected);

protected:
    void paint(Painter& painter) const override;

private:
    Texture on_;
    Texture off_;
    Glide thumb_;  ///< From 0 at the left to 1 at the right.
};

/// A check box with its label.
class Check : public Toggle {
public:
    Check(Theme& theme, bool selected, std::string label);

    const std::string& label() const { return label_; }

protected:
    void paint(Painter& painter) const override;

private:
    std::string label_;
    Texture caption_;
};

}  // namespace rt::ui
