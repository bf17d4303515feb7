#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/ControlOwner.h"
#include "runtime/display/Quad.h"
#include "runtime/ui/Navigator.h"

namespace rt::ui {
class Button;
class Check;
class Drawers;
class Label;
class List;
class NumericStepper;
class PickerList;
class ToggleSwitch;
}  // namespace rt::ui

namespace velmor {

class Tab;

/// Palette colours, flat rectangles, and the UI kit's controls with the game's settings.
class uiUtility {
public:
    uiUtility(ControlOwner& owner, rt::ui::Theme& theme) : p(owner), theme_(theme) {}

    /// The colour of a palette character; black for any other text. With `withAlpha` the top byte
    /// is the opacity of `level`, from 1 to 10, and transparent for any other level.
    static rt::Argb getColor(std::string_view character, bool withAlpha = false,
                             unsigned level = 10);

    /// The bottom colour that stands for none.
    static constexpr rt::Rgb kNoGradient = 0x123456;

    static std::unique_ptr<rt::Quad> createQuad(int width, int height, int x, int y, rt::Rgb color,
                                                rt::Rgb bottomColor = kNoGradient);

    // A creator's control is not shown yet. A remover takes its control off the display and frees
    // it if a container owns it; the control may be calling. Button sets, sides and anchor kinds
    // may be in any letter case.

    using Texts = std::vector<std::string>;
    using ScreenClasses = std::vector<rt::ui::ScreenClass>;
    using AnyControl = std::unique_ptr<rt::ui::Control>;

    std::unique_ptr<rt::ui::Label> createLabel(std::string text);

    /// The styles are "icon", "back" and "forward"; any other is plain. A press goes to the
    /// owner's `pushButton`.
    std::unique_ptr<rt::ui::Button> createButton(std::string name, std::string label, int width,
                                                 int height, std::string_view style = "",
                                                 std::unique_ptr<rt::DisplayObject> icon = {});
    void removeButton(rt::ui::Button& button);

    std::unique_ptr<rt::ui::ToggleSwitch> createToggleSwitch(std::string name, bool selected);
    void removeToggle(rt::ui::ToggleSwitch& toggle);

    std::unique_ptr<rt::ui::Check> createCheck(std::string name, bool selected, std::string label);
    void removeCheck(rt::ui::Check& check);

    std::unique_ptr<rt::ui::NumericStepper> createNumericStepper(std::string name, double minimum,
                                                                 double maximum, double value,
                                                                 double step, int width = 90);
    void removeNumericStepper(rt::ui::NumericStepper& stepper);

    /// It fills its parent and does not clip its rows.
    std::unique_ptr<rt::ui::List> createList(std::string id, const Texts& items, int width,
                                             int rowHeight = 36,
                                             std::string_view iconPosition = "right");
    void removeList(rt::ui::List& list);

    std::unique_ptr<rt::ui::PickerList> createPickerList(std::string id, Texts items, int width,
                                                         int defaultIndex);
    void removePickerList(rt::ui::PickerList& picker);

    /// The button sets are "ok" and "okcancel"; any other has no buttons. Every open alert
    /// reports to the `parent` of the one shown last.
    void showAlert(std::string name, std::string title, std::string message,
                   std::string_view buttonSet, ControlOwner& parent);

    std::unique_ptr<rt::ui::ScreenNavigator> createScreenNavigator(std::string name,
                                                                   const ScreenClasses& classes);
    static void showScreenNavigator(rt::ui::ScreenNavigator& navigator, int index);
    void removeScreenNavigator(rt::ui::ScreenNavigator& navigator);

    std::unique_ptr<rt::ui::Drawers> createDrawers(AnyControl content, AnyControl top = {},
                                                   AnyControl bottom = {}, AnyControl right = {},
                                                   AnyControl left = {});
    static void changeDrawersDoc(rt::ui::Drawers& drawers, std::string_view side, bool docked);
    static void showDrawer(rt::ui::Drawers& drawers, std::string_view side);
    void removeDrawers(rt::ui::Drawers& drawers);

    std::unique_ptr<Tab> createTab(Texts labels, ScreenClasses classes, std::string position);
    void removeTab(Tab& tab);

    /// The kinds are "fill", "center", the corners such as "topleft", and the sides. At a side a
    /// control is stretched along it or else centred, and measured from `relativeTo` if given.
    static rt::ui::Anchors anchorData(std::string_view kind, double margin = 0, bool stretch = true,
                                      const rt::DisplayObject* relativeTo = nullptr);

private:
    template <class T, class... Args>
    std::unique_ptr<T> create(std::string name, Args&&... args);
    void dispose(rt::ui::Control& control);
    void eButton(const rt::ui::Button& button);
    void eAlert(const std::string& name, const std::string& buttonLabel);

    ControlOwner& p;
    rt::ui::Theme& theme_;
    rt::Callback<const std::string&, const std::string&> alertParent;
    rt::Container alerts_;  ///< Owns the open ones.
    rt::Lifetime life_;
};

}  // namespace velmor
