/*
 * Creates the UI kit's controls with the game's sizes, names and anchors, and hands each one to
 * the caller, except alerts, which stay in alerts_. Named controls pass through create, and the
 * removers end in dispose. Presses and alert answers travel back by name: eButton passes them to
 * the owner, eAlert to the parent stored by the last showAlert. Text options are matched against
 * small tables, and an unknown word falls back to a default or does nothing.
 */
#include <cctype>

#include "game/Tab.h"
#include "game/uiUtility.h"
#include "runtime/Runtime.h"
#include "runtime/ui/Alert.h"
#include "runtime/ui/Drawers.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/NumericStepper.h"
#include "runtime/ui/PickerList.h"
#include "runtime/ui/Toggles.h"

namespace velmor {
namespace {

namespace ui = rt::ui;

// Ties the word a caller uses for a side to the kit's side and to the event that works its drawer.
// createDrawers registers the event and showDrawer sends it, so both must read it from the same
// row.
struct DrawerSide {
    std::string_view name;
    ui::Drawers::Side side;
    const char* toggleEvent;
};

/// In the order of the arguments of `createDrawers`.
constexpr DrawerSide kDrawerSides[] = {
    {"top", ui::Drawers::Side::Top, "drawersOpenTop"},
    {"bottom", ui::Drawers::Side::Bottom, "drawersOpenBottom"},
    {"right", ui::Drawers::Side::Right, "drawersOpenRight"},
    {"left", ui::Drawers::Side::Left, "drawersOpenLeft"},
};

std::string lowerCase(std::string_view text) {
    std::string lower;
    // The letter is unsigned because std::tolower is undefined for negative values, which a plain
    // char can hold.
    for (const unsigned char letter : text) lower += static_cast<char>(std::tolower(letter));
    return lower;
}

// Returns a row of the static table, or null for an unknown side, which callers must test for.
const DrawerSide* findSide(std::string_view name) {
    const auto* row = std::ranges::find(kDrawerSides, lowerCase(name), &DrawerSide::name);
    return row == std::end(kDrawerSides) ? nullptr : row;
}

// Expects lower case; showAlert converts the set before it calls.
uiUtility::Texts alertButtons(const std::string& set) {
    if (set == "ok") return {"OK"};
    if (set == "okcancel") return {"OK", "Cancel"};
    return {};
}

// Compares exactly, so "Back" in capitals gives no mark. "icon" also ends as None, since
// createButton sets that picture itself.
ui::Mark markOf(std::string_view style) {
    if (style == "back") return ui::Mark::Back;
    return style == "forward" ? ui::Mark::Forward : ui::Mark::None;
}

// The one place where an index becomes a screen name. createScreenNavigator and
// showScreenNavigator must agree on it, or the screen asked for would not be found.
std::string screenId(int index) {
    return "screenNavigator" + std::to_string(index);
}

}  // namespace

// Puts the theme in front of the constructor's arguments and sets the name afterwards. The name is
// what eButton and eAlert later report, so it must identify the control to its owner.
template <class T, class... Args>
std::unique_ptr<T> uiUtility::create(std::string name, Args&&... args) {
    auto control = std::make_unique<T>(theme_, std::forward<Args>(args)...);
    control->name = std::move(name);
    return control;
}

void uiUtility::dispose(ui::Control& control) {
    theme_.runtime.discard(control);
}

std::unique_ptr<ui::Label> uiUtility::createLabel(std::string text) {
    return std::make_unique<ui::Label>(theme_, std::move(text));
}

std::unique_ptr<ui::Button> uiUtility::createButton(std::string name, std::string label, int width,
                                                    int height, std::string_view style,
                                                    std::unique_ptr<rt::DisplayObject> icon) {
    auto button = create<ui::Button>(std::move(name), std::move(label), markOf(style));
    button->setSize(width, height);
    // An icon given with any other style is not used and is freed when the call ends.
    if (style == "icon") button->setIcon(std::move(icon));
    // The handler refers to the button itself and not to the local pointer, which is gone after
    // the return; the button stays at its address when ownership moves.
    button->triggered.connect(life_.bind([this, &source = *button] { eButton(source); }));
    return button;
}

void uiUtility::eButton(const ui::Button& button) {
    // The name is read at the time of the press, so a button renamed after its creation reports
    // the new name.
    p.pushButton(button.name);
}

void uiUtility::removeButton(ui::Button& button) {
    dispose(button);
}

std::unique_ptr<ui::ToggleSwitch> uiUtility::createToggleSwitch(std::string name, bool selected) {
    return create<ui::ToggleSwitch>(std::move(name), selected);
}

void uiUtility::removeToggle(ui::ToggleSwitch& toggle) {
    dispose(toggle);
}

std::unique_ptr<ui::Check> uiUtility::createCheck(std::string name, bool selected,
                                                  std::string label) {
    return create<ui::Check>(std::move(name), selected, std::move(label));
}

void uiUtility::removeCheck(ui::Check& check) {
    dispose(check);
}

std::unique_ptr<ui::NumericStepper> uiUtility::createNumericStepper(std::string name,
                                                                    double minimum, double maximum,
                                                                    double value, double step,
                                                                    int width) {
    // The step is third here, while in the parameter list the value comes third and the step last.
    const ui::NumericStepper::Range range{minimum, maximum, step};
    auto stepper = create<ui::NumericStepper>(std::move(name), range, value);
    // Only the width is chosen by the caller; the height the control already has is passed back
    // unchanged.
    stepper->setSize(width, stepper->height());
    stepper->anchors = ui::Anchors::center();
    return stepper;
}

void uiUtility::removeNumericStepper(ui::NumericStepper& stepper) {
    dispose(stepper);
}

std::unique_ptr<ui::List> uiUtility::createList(std::string id, const Texts& items, int width,
                                                int rowHeight, std::string_view iconPosition) {
    using Icons = ui::List::IconPosition;
    std::vector<ui::ListItem> records;
    for (const std::string& text : items) records.push_back({text});
    // Any position other than exactly "left" counts as right.
    auto list = create<ui::List>(std::move(id), std::move(records), rowHeight,
                                 iconPosition == "left" ? Icons::Left : Icons::Right);
    list->clipContent = false;
    list->setSize(width, list->height());
    list->anchors = ui::Anchors::fill();
    return list;
}

void uiUtility::removeList(ui::List& list) {
    dispose(list);
}

std::unique_ptr<ui::PickerList> uiUtility::createPickerList(std::string id, Texts items, int width,
                                                            int defaultIndex) {
    auto picker = create<ui::PickerList>(std::move(id), std::move(items), "Select an Item");
    picker->setSize(width, picker->height());
    picker->anchors = ui::Anchors::center();
    // The index is applied after the items have been handed over, so it refers to an existing
    // list.
    picker->setSelectedIndex(defaultIndex);
    return picker;
}

void uiUtility::removePickerList(ui::PickerList& picker) {
    dispose(picker);
}

void uiUtility::showAlert(std::string name, std::string title, std::string message,
                          std::string_view buttonSet, ControlOwner& parent) {
    // Replaces the receiver of all open alerts. If A opens one alert and B then opens another, the
    // answers to both go to B.
    alertParent = parent.listening_.bind(std::bind_front(&ControlOwner::eAlert, &parent));
    auto& alert = alerts_.add(create<ui::Alert>(
        std::move(name), std::move(title), std::move(message), alertButtons(lowerCase(buttonSet))));
    // The name is taken from the alert because the parameter has been moved from. The handler
    // keeps its own copy, and it is connected before the alert opens so that no answer is missed.
    alert.closed.connect(life_.bind(std::bind_front(&uiUtility::eAlert, this, alert.name)));
    alert.open();
}

void uiUtility::eAlert(const std::string& name, const std::string& buttonLabel) {
    alertParent(name, buttonLabel);
}

std::unique_ptr<ui::ScreenNavigator> uiUtility::createScreenNavigator(
    std::string name, const ScreenClasses& classes) {
    auto navigator = create<ui::ScreenNavigator>(std::move(name));
    // Screens are numbered from 0 in the order given: three classes become screenNavigator0 to
    // screenNavigator2.
    for (int index = 0; const ui::ScreenClass& kind : classes) {
        navigator->addScreen(screenId(index++), kind);
    }
    return navigator;
}

void uiUtility::showScreenNavigator(ui::ScreenNavigator& navigator, int index) {
    navigator.showScreen(screenId(index));
}

void uiUtility::removeScreenNavigator(ui::ScreenNavigator& navigator) {
    dispose(navigator);
}

std::unique_ptr<ui::Drawers> uiUtility::createDrawers(AnyControl content, AnyControl top,
                                                      AnyControl bottom, AnyControl right,
                                                      AnyControl left) {
    auto drawers = std::make_unique<ui::Drawers>(theme_, std::move(content));
    // The row walks through kDrawerSides in step with the four arguments, so the two orders must
    // stay the same.
    for (const DrawerSide* row = kDrawerSides;
         AnyControl * given : {&top, &bottom, &right, &left}) {
        if (*given) drawers->setDrawer(row->side, std::move(*given), row->toggleEvent);
        // The row advances for an absent drawer too. With only a right drawer, two empty arguments
        // are passed over and it still gets "drawersOpenRight".
        ++row;
    }
    return drawers;
}

void uiUtility::changeDrawersDoc(ui::Drawers& drawers, std::string_view side, bool docked) {
    if (const DrawerSide* row = findSide(side)) drawers.setDocked(row->side, docked);
}

void uiUtility::showDrawer(ui::Drawers& drawers, std::string_view side) {
    // Sends the event that createDrawers registered for this side; an unknown side sends nothing.
    if (const DrawerSide* row = findSide(side)) drawers.dispatchEvent(row->toggleEvent);
}

void uiUtility::removeDrawers(ui::Drawers& drawers) {
    dispose(drawers);
}

std::unique_ptr<Tab> uiUtility::createTab(Texts labels, ScreenClasses classes,
                                          std::string position) {
    return std::make_unique<Tab>(theme_, std::move(labels), std::move(classes),
                                 std::move(position));
}

void uiUtility::removeTab(Tab& tab) {
    dispose(tab);
}

ui::Anchors uiUtility::anchorData(std::string_view kind, double margin, bool stretch,
                                  const rt::DisplayObject* relativeTo) {
    // Only the four sides use this anchor, so relativeTo has no effect on corners, "fill" or
    // "center". The last two ignore the margin as well.
    const ui::Anchor edge(margin, relativeTo);
    // The two ends of a stretched side are measured without relativeTo. "top" with margin 8 gives
    // top, left and right 8; without stretch the ends stay unset and centerX is on instead.
    const auto end = stretch ? std::optional<ui::Anchor>(margin) : std::nullopt;
    // Designated initialisers must follow the order in which the members are declared, so a new
    // row has to keep top, right, bottom, left, then the centres.
    const std::map<std::string, ui::Anchors> kinds{
        {"fill", ui::Anchors::fill()},
        {"center", ui::Anchors::center()},
        {"topright", {.top = margin, .right = margin}},
        {"topleft", {.top = margin, .left = margin}},
        {"bottomright", {.right = margin, .bottom = margin}},
        {"bottomleft", {.bottom = margin, .left = margin}},
        {"top", {.top = edge, .right = end, .left = end, .centerX = !stretch}},
        {"bottom", {.right = end, .bottom = edge, .left = end, .centerX = !stretch}},
        {"right", {.top = end, .right = edge, .bottom = end, .centerY = !stretch}},
        {"left", {.top = end, .bottom = end, .left = edge, .centerY = !stretch}},
    };
    const auto row = kinds.find(lowerCase(kind));
    // An unknown kind yields default anchors and no error.
    return row == kinds.end() ? ui::Anchors{} : row->second;
}

}  // namespace velmor
