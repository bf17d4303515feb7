#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/keys.h"
#include "runtime/ui/LayoutGroup.h"

namespace rt::ui {
class Finger;
class Header;
class TiledPages;
}  // namespace rt::ui

namespace velmor {

class DescriptionStrip;
class MainView;

/// The overlay that lists the carried items in pages. A first tap on an item describes it, and a
/// short tap on the described item chooses it. Its back button hides it.
class ItemSelector : public rt::ui::LayoutGroup {
public:
    explicit ItemSelector(MainView& root);

    /// Comes after the stage's own listeners have heard the release. The overlay stays up.
    rt::Signal<std::string> chosen;

    /// The item whose description is shown; "" before the first.
    std::string currentTreasure;
    void dispDesc();

    /// A used-up item is shown faintly, and can be neither described nor chosen.
    void setItems(const std::vector<std::string>& carried, const std::vector<std::string>& usedUp);

    /// The middle of the item's icon on the stage, which is outside the panel while its page is
    /// not in view. Nothing for an item that is not listed.
    std::optional<rt::Point> iconCenter(Key item) const;
    std::optional<int> pageOf(Key item) const;
    int pageIndex() const;
    /// The pages are neither held nor gliding.
    bool atRest() const;

private:
    class Icon;

    void initPanel();
    void initHeader(rt::ui::Header& header);
    void initIndicator();
    void eRelease(const std::string& item, const rt::ui::Finger& finger);
    std::optional<std::size_t> tileOf(Key item) const;

    MainView& m;
    rt::ui::TiledPages* pages_ = nullptr;
    DescriptionStrip* mcDesc = nullptr;
};

}  // namespace velmor
