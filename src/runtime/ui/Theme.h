#pragma once

#include <string_view>
#include <vector>

#include "runtime/display/Texture.h"
#include "runtime/ui/Style.h"

namespace rt {
class Runtime;
}

namespace rt::ui {

/// The small signs that controls wear.
enum class Mark { None, Back, Forward, Down, Tick, Minus, Plus };

/// The dark look that all controls share, and their way to the runtime. Its sizes are stage units
/// on every screen. It must last as long as the controls made with it are in use.
class Theme {
public:
    explicit Theme(Runtime& owner);

    Runtime& runtime;

    /// In white, to be tinted. Lines are broken at `wrapWidth` unless that is 0.
    Texture text(std::string_view text, int wrapWidth = 0) const;
    /// In white, to be tinted.
    const Texture& mark(Mark mark) const { return marks_[static_cast<std::size_t>(mark)]; }

private:
    std::vector<Texture> marks_;
};

}  // namespace rt::ui
