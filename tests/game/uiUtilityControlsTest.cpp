/*
 * Tests the controls that uiUtility creates by touching them as a player would. Creators supplies
 * a stage, an Owner that records what it is told, and the uiUtility under test. Controls are added
 * to root, while alerts and picker lists appear on the separate popUps stage. Positions are read
 * after frames have run, because layout and slides take effect there.
 */
#include "game/Tab.h"
#include "game/uiUtility.h"
#include "runtime/ui/Drawers.h"
#include "runtime/ui/PickerList.h"
#include "support/ControlTest.h"

namespace {

namespace ui = rt::ui;
using rt::Rect;
using testing::ElementsAre;
using testing::IsEmpty;
using velmor::uiUtility;

// Button names and alert answers go into one list, the latter as name:label, so a single
// comparison checks both content and order.
struct Owner : velmor::ControlOwner {
    std::vector<std::string> heard;

    void pushButton(const std::string& name) override { heard.push_back(name); }
    void eAlert(const std::string& name, const std::string& label) override {
        heard.push_back(name + ":" + label);
    }
};

struct Creators : ControlTest {
    Owner owner;
    // Keeps to the owner declared above it, which therefore has to be built first.
    uiUtility fu{owner, theme};
    rt::Stage& popUps = runtime.screen.dialogs;
    // Three entries from one factory: the tests tell the screens apart by index or id, not by
    // content.
    const uiUtility::ScreenClasses screens{
        3, [](ui::Theme& look) { return std::make_unique<ui::Screen>(look); }};

    std::unique_ptr<ui::Control> box(double width, double height) {
        auto control = std::make_unique<ui::Control>(theme);
        control->setSize(width, height);
        return control;
    }
};

TEST_F(Creators, AButtonReportsItsNameAndMayBeRemovedByItsOwnPress) {
    auto& button = root.add(fu.createButton("go", "Go", 100, 40));
    // The button is removed while its own press is being handled. The second tap finds nothing, so
    // its name is heard once.
    button.triggered.connect(root.life().bind([&] { fu.removeButton(button); }));
    tap({90, 30});
    tap({90, 30});
    EXPECT_THAT(owner.heard, ElementsAre("go"));
}

TEST_F(Creators, AlertsAreModalAndAllReportToTheParentOfTheLast) {
    // Fills the whole stage, so any touch that gets past an alert would be heard by owner.
    root.add(fu.createButton("beneath", "", 320, 480));
    Owner second;
    fu.showAlert("one", "Title", "Message", "ok", owner);
    // The long message must not push the buttons out of reach.
    fu.showAlert("two", "Title", std::string(2000, 'x'), "OkCancel", second);
    tap({2, 2});
    // One button from the first alert and two from the second.
    ASSERT_EQ(buttonsIn(popUps).size(), 3U);
    tap(*buttonsIn(popUps).back());
    // The list is read anew: the second alert has closed, so the last button is now the first
    // alert's OK. It reports to second, the parent named in the latest call.
    tap(*buttonsIn(popUps).back());
    EXPECT_THAT(second.heard, ElementsAre("two:Cancel", "one:OK"));
    EXPECT_THAT(owner.heard, IsEmpty());
    EXPECT_THAT(popUps.children(), IsEmpty());

    // A kind that is not known gives an alert without buttons.
    fu.showAlert("three", "Title", "Message", "yesno", owner);
    EXPECT_THAT(buttonsIn(popUps), IsEmpty());
}

TEST_F(Creators, AnAlertOutlivesItsParentSafely) {
    // The temporary owner is gone when this statement ends, before the button is tapped.
    fu.showAlert("one", "Title", "Message", "ok", *std::make_unique<Owner>());
    tap(*buttonsIn(popUps).at(0));
    EXPECT_THAT(popUps.children(), IsEmpty());
}

TEST_F(Creators, APickerShowsItsChoiceOrElseThePrompt) {
    // Three entries have indices 0 to 2, so 3 chooses none and the prompt is shown.
    EXPECT_EQ(fu.createPickerList("id", {"a", "b", "c"}, 150, 3)->label(), "Select an Item");
    auto& picker = root.add(fu.createPickerList("id", {"a", "b", "c"}, 150, 2));
    tap(picker);
    tap({160, 470});
    EXPECT_EQ(picker.label(), "c");
    tap(picker);
    tap({160, 240});
    EXPECT_EQ(picker.label(), "b");
    EXPECT_THAT(popUps.children(), IsEmpty());

    tap(picker);
    // The list is still open and must go with its picker. endEvent lets removals that wait for the
    // end of the touch take place.
    fu.removePickerList(picker);
    runtime.endEvent();
    EXPECT_THAT(popUps.children(), IsEmpty());
}

TEST_F(Creators, AnchorKindsPlaceAControl) {
    auto& group = root.make<ui::LayoutGroup>(theme);
    group.setSize(200, 100);
    auto& sibling = group.add(box(20, 20));
    sibling.anchors = ui::Anchors::center();
    // A side names the edge of the control that is held. In the 200 by 100 group topright with 5
    // gives x = 200 - 5 - 40 = 155. The sibling covers (90, 40) to (110, 60), so top against it
    // puts the control's top at 60 + 5 = 65, below it. FILL and center ignore the distance, and an
    // unknown kind leaves the control at the origin.
    const std::pair<ui::Anchors, Rect> cases[] = {
        {fu.anchorData("FILL", 10), {0, 0, 200, 100}},
        {fu.anchorData("center", 10), {80, 45, 40, 10}},
        {fu.anchorData("topright", 5), {155, 5, 40, 10}},
        {fu.anchorData("topleft", 5), {5, 5, 40, 10}},
        {fu.anchorData("bottomright", 5), {155, 85, 40, 10}},
        {fu.anchorData("bottomleft", 5), {5, 85, 40, 10}},
        {fu.anchorData("top", 5), {5, 5, 190, 10}},
        {fu.anchorData("bottom", 5), {5, 85, 190, 10}},
        {fu.anchorData("right", 5), {155, 5, 40, 90}},
        {fu.anchorData("left", 5), {5, 5, 40, 90}},
        {fu.anchorData("top", 5, false, &sibling), {80, 65, 40, 10}},
        {fu.anchorData("bottom", 5, false, &sibling), {80, 25, 40, 10}},
        {fu.anchorData("right", 5, false, &sibling), {45, 45, 40, 10}},
        {fu.anchorData("left", 5, false, &sibling), {115, 45, 40, 10}},
        {fu.anchorData("middle", 5), {0, 0, 40, 10}},
    };
    for (int row = 0; const auto& [anchors, frame] : cases) {
        const auto control = box(40, 10);
        control->anchors = anchors;
        // Goes in ahead of the sibling that its anchors may refer to, so the result must not
        // depend on the order of the children.
        group.addChildAt(*control, 0);
        runtime.nextFrame();
        EXPECT_EQ(frameOf(*control), frame) << "row " << row;
        ++row;
    }
}

TEST_F(Creators, ANavigatorSlidesBackToAScreenThatItCameFrom) {
    auto& navigator = root.add(fu.createScreenNavigator("navi", screens));
    std::vector<double> starts;
    // Screens 0, 2 and 1 enter from the right at 320. Going to 0 again is a way back, so it enters
    // from the left at -320 and the later screens are forgotten; that is why 1 comes from the
    // right once more.
    for (const int index : {0, 2, 1, 0, 1}) {
        fu.showScreenNavigator(navigator, index);
        starts.push_back(navigator.activeScreen()->x);
        runFor(runtime, 0.4);
        EXPECT_EQ(navigator.children().size(), 1U);
    }
    EXPECT_THAT(starts, ElementsAre(0, 320, 320, -320, 320));
}

TEST_F(Creators, DrawersOpenFromTheEdgeOrOnRequestAndDock) {
    // Only the top drawer, 60 high, and the left one, 100 wide, exist. Requests and drags for the
    // right side must change nothing.
    auto& drawers = root.add(fu.createDrawers(box(0, 0), box(0, 60), {}, {}, box(100, 0)));
    const auto content = [&] {
        // Lets the slide end first, so the frames compared are resting positions.
        settle();
        return frameOf(*drawers.children().front());
    };
    const Rect closed{0, 0, 320, 480};
    // Starts too far from the edge to count as pulling a drawer.
    drag({100, 200}, {300, 200});
    drag({315, 200}, {100, 200});
    fu.showDrawer(drawers, "right");
    EXPECT_EQ(content(), closed);
    // A pull of 40 out of 100 falls back; one of 60 goes on to open.
    drag({5, 200}, {45, 200});
    EXPECT_EQ(content(), closed);
    drag({5, 200}, {65, 200});
    EXPECT_EQ(content(), (Rect{100, 0, 320, 480}));
    // A touch on the drawer itself leaves it open, one on the content closes it.
    tap({50, 200});
    EXPECT_EQ(content().x, 100);
    tap({200, 200});
    EXPECT_EQ(content(), closed);

    fu.showDrawer(drawers, "Top");
    EXPECT_EQ(content(), (Rect{0, 60, 320, 480}));
    // An open drawer pushes the content down at full height. A docked one takes its 60 from it,
    // leaving 420.
    fu.changeDrawersDoc(drawers, "TOP", true);
    EXPECT_EQ(content(), (Rect{0, 60, 320, 420}));
    fu.changeDrawersDoc(drawers, "top", false);
    EXPECT_EQ(content(), closed);

    // A tap that comes before the drawer has moved at all must not leave the content covered.
    fu.showDrawer(drawers, "left");
    tap({200, 200});
    EXPECT_EQ(content(), closed);
    // The drawer must still answer after the interrupted opening.
    drag({5, 200}, {65, 200});
    EXPECT_EQ(content().x, 100);
}

TEST_F(Creators, ATabBarAndItsScreensFollowEachOther) {
    auto& tab = root.add(fu.createTab({"A", "B", "C"}, screens, "bottom"));
    const auto tabs = buttonsIn(tab);
    EXPECT_EQ(frameOf(*tabs[0]).bottom(), 480);
    EXPECT_EQ(frameOf(*tab.navi->activeScreen()), (Rect{0, 0, 320, frameOf(*tabs[0]).y}));
    EXPECT_EQ(tab.navi->activeScreenId(), "screen0");
    tap(*tabs[1]);
    EXPECT_EQ(tab.navi->activeScreenId(), "screen1");
    // Changes the screen without a touch on the bar, which has to move its selection along.
    tab.navi->showScreen("screen2");
    EXPECT_TRUE(tabs[2]->selected && !tabs[1]->selected);

    auto& upper = root.add(fu.createTab({"A"}, screens, "top"));
    EXPECT_EQ(frameOf(*upper.navi).y, frameOf(*buttonsIn(upper)[0]).bottom());
}

}  // namespace
