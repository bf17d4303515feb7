/*
 * Loads the embedded font once, at the size given to the constructor, and makes every text field
 * with it, so another size needs another manager.
 */
#include "game/utils/fontManager.h"

#include "game/MainView.h"

namespace velmor {

fontManager::fontManager(MainView& root, unsigned size)
    : m(root), font_(rt::BitmapFont::embedded("velmor").atSize(static_cast<int>(size))) {}

std::unique_ptr<rt::TextField> fontManager::createBitmapFontText(std::string_view text, int width,
                                                                 int height, rt::Rgb color, int x,
                                                                 int y) const {
    auto field =
        std::make_unique<rt::TextField>(font_, rt::Size{width, height}, std::string(text), color);
    // Debug mode is read as the field is made.
    field->border = m.debugMode;
    field->x = x;
    field->y = y;
    return field;
}

}  // namespace velmor
