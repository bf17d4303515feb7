#pragma once

#include <memory>
#include <string_view>

#include "runtime/display/Quad.h"

namespace velmor {

class MainView;

/// Palette colours and flat rectangles.
class uiUtility {
public:
    explicit uiUtility(MainView& owner) : p(owner) {}

    /// The colour of a palette character; black for any other text. With `withAlpha` the top byte
    /// is the opacity of `level`, from 1 to 10, and transparent for any other level.
    static rt::Argb getColor(std::string_view character, bool withAlpha = false,
                             unsigned level = 10);

    /// The bottom colour that stands for none.
    static constexpr rt::Rgb kNoGradient = 0x123456;

    static std::unique_ptr<rt::Quad> createQuad(int width, int height, int x, int y, rt::Rgb color,
                                                rt::Rgb bottomColor = kNoGradient);

private:
    MainView& p;
};

}  // namespace velmor
