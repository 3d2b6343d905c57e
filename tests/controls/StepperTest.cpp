// The stepper: which half a press runs, one callback per press, right clicks, the colours by
// window, state and hover, the divider and triangles, and copies.
#include <memory>

#include "framework/Sources/controls/nuvpluginClickWidget.h"
#include "framework/Sources/controls/nuvpluginColorTheme.h"
#include "framework/Sources/controls/nuvpluginStepper.h"
#include "framework/core/controls/Stepper.h"
#include "tests/controls/ControlsFixture.h"

using nuv::core::Stepper;

namespace {

// Exercises the core Stepper and its plugin drawing: a fixed 12 by 22 frame, which half a press
// lands on and so which of the up or down callbacks runs, exactly once per press whether left or
// right button, the fill and line colours taken from the theme's button colours for each window
// type, enabled state and hover, divider and triangle geometry that follows the height, and
// duplicates whose callbacks outlive the original. Clicks are driven through ak mouse events on a
// TestWindow, while drawing is read back as display items of the stepper's view. The last-clicked
// widget is checked after presses, with or without callbacks.
class StepperTest : public ControlsTest {};

// Converts a theme colour into the Rgba form that sameColor compares, opacity going into the alpha
// slot.
nuvappkit::Rgba rgba(nuv::plugin::Color const& c) { return nuvappkit::Rgba{c.r, c.g, c.b, c.opacity}; }

// Fetches the theme's button colours for a selector and state through the out-parameter.
nuv::plugin::ColorTheme_Button buttonColors(int selector, int state)
{
    nuv::plugin::ColorTheme_Button colors;
    nuv::plugin::uiThemeGetButtonColors(selector, state, colors);
    return colors;
}

}  // namespace

TEST_F(StepperTest, TheUpperHalfStepsUpOncePerPress)
{
    TestWindow window(1);
    Stepper stepper(nuv::core::Point(40, 30));
    // Only a position is given; the size is fixed at 12 by 22.
    EXPECT_EQ(nuv::core::Rect(40, 30, 12, 22), stepper.frame());
    EXPECT_EQ(nuv::core::StepperWidgetType, stepper.type());
    Counts up, down;
    stepper.setUpClickCallback(CountingCallback(&up));
    stepper.setDownClickCallback(CountingCallback(&down));
    window.add(stepper);
    NSView* view = stepper.platformWidget();
    struct Case {
        double y;
        bool right;
        int ups, downs;
    } cases[] = {{11, false, 1, 0}, {11.5, false, 1, 1}, {2, true, 2, 1}, {20, true, 2, 2}, {0, false, 3, 2}};
    for (Case const& c : cases) {
        NSPoint p = window.at(view, NSMakePoint(6, c.y));
        if (c.right)
            ak::rightMouseDown(window.ns, p);
        else
            ak::mouseDown(window.ns, p);
        EXPECT_EQ(c.ups, up.runs) << c.y;
        EXPECT_EQ(c.downs, down.runs) << c.y;
        // Held, then released: nothing more.
        ak::runPasses(2);
        ak::advanceClock(1.0);
        if (c.right)
            ak::rightMouseUp(window.ns, p);
        else
            ak::mouseUp(window.ns, p);
        EXPECT_EQ(c.ups, up.runs) << c.y;
        EXPECT_EQ(c.downs, down.runs) << c.y;
    }
    std::unique_ptr<nuv::core::Widget> last(nuv::core::Widget::lastClickedWidget());
    ASSERT_NE(nullptr, last);
    EXPECT_TRUE(*last == stepper);

    // Disabled: only the look changes.
    stepper.setEnabled(false);
    ak::mouseDown(window.ns, window.at(view, NSMakePoint(6, 5)));
    ak::mouseUp(window.ns, window.at(view, NSMakePoint(6, 5)));
    EXPECT_EQ(4, up.runs);

    // Without callbacks a press changes only the last clicked widget.
    Stepper bare(nuv::core::Point(100, 30));
    window.add(bare);
    // With no callbacks set, the press still records the bare stepper as the last clicked widget.
    ak::mouseDown(window.ns, window.at(bare.platformWidget(), NSMakePoint(6, 5)));
    ak::mouseUp(window.ns, window.at(bare.platformWidget(), NSMakePoint(6, 5)));
    last.reset(nuv::core::Widget::lastClickedWidget());
    ASSERT_NE(nullptr, last);
    EXPECT_TRUE(*last == bare);
}

TEST_F(StepperTest, ColoursFollowWindowStateAndHover)
{
    struct Case {
        int windowType;  // 0: drawn in no window
        bool enabled, hover;
        int selector, state;
    } cases[] = {{2, true, false, 0, 2}, {4, false, false, 0, 1}, {1, true, true, 1, 3},
                 {3, false, true, 1, 1}, {1, true, false, 1, 2},  {0, true, false, 1, 2}};
    for (Case const& c : cases) {
        Stepper stepper(nuv::core::Point(20, 20));
        stepper.setEnabled(c.enabled);
        DisplayList list;
        if (c.windowType) {
            TestWindow window(c.windowType);
            window.add(stepper);
            if (c.hover) {
                // The mouse moves outside first and then over the view, so the view sees it enter.
                ak::mouseMoved(window.ns, NSMakePoint(1, 1));
                ak::mouseMoved(window.ns, window.at(stepper.platformWidget(), NSMakePoint(6, 6)));
            }
            list = itemsOfView(window.draw(), "x3b1d7e42CocoaStepper");
        } else {
            // With no window, the view draws straight into a display list through a pushed
            // graphics context, popped once drawing is done.
            NSGraphicsContext::push(NSGraphicsContext::graphicsContextWithDisplayList(&list));
            stepper.platformWidget()->drawRect(stepper.platformWidget()->bounds());
            NSGraphicsContext::pop();
        }
        nuv::plugin::ColorTheme_Button colors = buttonColors(c.selector, c.state);
        int fills = 0, lines = 0;
        for (DisplayItem const& it : list) {
            if (it.kind == DisplayItem::FillRect) {
                ++fills;
                EXPECT_TRUE(sameColor(rgba(colors.fill), it.color)) << c.windowType << c.enabled << c.hover;
            } else if (it.kind == DisplayItem::StrokePath || it.kind == DisplayItem::FrameRect ||
                       it.kind == DisplayItem::FillPath) {
                ++lines;
                EXPECT_TRUE(sameColor(rgba(colors.line), it.color)) << c.windowType << c.enabled << c.hover;
            }
        }
        EXPECT_EQ(1, fills);
        // One fill for the background and four line items: the divider, the two triangles and the
        // frame.
        EXPECT_EQ(4, lines);
    }
}

TEST_F(StepperTest, TheDividerAndTrianglesFollowTheHeight)
{
    TestWindow window(1);
    Stepper stepper(nuv::core::Point(20, 20));
    window.add(stepper);
    // Collects, for each stroked or filled path, the x and y of its move and line points as one
    // flat list.
    auto shapes = [&] {
        std::vector<std::vector<double>> out;
        for (DisplayItem const& it : itemsOfView(window.draw(), "x3b1d7e42CocoaStepper")) {
            if (it.kind != DisplayItem::StrokePath && it.kind != DisplayItem::FillPath)
                continue;
            std::vector<double> points;
            for (auto const& e : it.path)
                if (e.op == 'M' || e.op == 'L') {
                    points.push_back(e.rect.origin.x);
                    points.push_back(e.rect.origin.y);
                }
            out.push_back(points);
        }
        return out;
    };
    // At height 22 the divider sits at 11 and each triangle, 8 wide and 4 high, is centred on its
    // half's middle: 5.5 gives 3.5 to 7.5, and 16.5 gives 14.5 to 18.5.
    std::vector<std::vector<double>> expected = {{0, 11, 12, 11}, {2, 7.5, 6, 3.5, 10, 7.5}, {2, 14.5, 6, 18.5, 10, 14.5}};
    EXPECT_EQ(expected, shapes());
    stepper.setFrame(nuv::core::Rect(20, 20, 12, 30));
    // At height 30 the middles become 7.5 and 22.5 and the divider 15.
    expected = {{0, 15, 12, 15}, {2, 9.5, 6, 5.5, 10, 9.5}, {2, 20.5, 6, 24.5, 10, 20.5}};
    EXPECT_EQ(expected, shapes());
    // The halves follow the new height as well.
    Counts up, down;
    stepper.setUpClickCallback(CountingCallback(&up));
    stepper.setDownClickCallback(CountingCallback(&down));
    // At height 30, y 14 lies above the divider at 15 and runs up, where at height 22 it would
    // have run down.
    ak::mouseDown(window.ns, window.at(stepper.platformWidget(), NSMakePoint(6, 14)));
    ak::mouseUp(window.ns, window.at(stepper.platformWidget(), NSMakePoint(6, 14)));
    EXPECT_EQ(1, up.runs);
    // After the resize the view still has exactly one tracking area.
    EXPECT_EQ(1u, stepper.platformWidget()->trackingAreaList().size());
}

TEST_F(StepperTest, DuplicatesKeepWorkingCallbacksAfterTheOriginalGoes)
{
    Counts up, down;
    std::unique_ptr<Stepper> copy;
    {
        Stepper stepper(nuv::core::Point(0, 0));
        stepper.setUpClickCallback(CountingCallback(&up));
        stepper.setDownClickCallback(CountingCallback(&down));
        copy.reset(stepper.duplicate());
        EXPECT_FALSE(*copy == stepper);
        // The duplicate holds its own callback copies.
        EXPECT_NE(stepper.upClickCallback(), copy->upClickCallback());
        EXPECT_EQ(nullptr, copy->window());
    }
    // After the original is destroyed, the copy's callbacks still run.
    ASSERT_NE(nullptr, copy->upClickCallback());
    copy->upClickCallback()->execute();
    copy->downClickCallback()->execute();
    EXPECT_EQ(1, up.runs);
    EXPECT_EQ(1, down.runs);
    Stepper empty;
    EXPECT_EQ(nullptr, empty.upClickCallback());
    // A default stepper drops a callback handed to it, and the getter stays null.
    empty.setDownClickCallback(CountingCallback(&down));
    EXPECT_EQ(nullptr, empty.downClickCallback());
}
