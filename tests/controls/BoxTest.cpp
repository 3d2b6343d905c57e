// Boxes and dividers: frames, kinds and directions, the handle lookup, and the lines and title
// they draw in panel and dialog fonts.
#include <memory>

#include "framework/Sources/controls/nuvpluginBox.h"
#include "framework/core/controls/Box.h"
#include "framework/core/controls/Button.h"
#include "framework/core/controls/Divider.h"
#include "tests/controls/ControlsFixture.h"

using nuv::core::Box;
using nuv::core::Divider;

namespace {

class BoxTest : public ControlsTest {};

// Frame of the native view behind a widget. It can differ from the core frame: the box case below
// has a view one point lower and one point taller.
NSRect viewFrame(nuv::core::Widget const& w) { return w.platformWidget()->frame(); }

// The frame-rect items of a list, with their colours.
std::vector<DisplayItem> frames(DisplayList const& list)
{
    // Keeps the list's drawing order, so callers can index the first and second frame.
    std::vector<DisplayItem> out;
    for (DisplayItem const& it : list)
        if (it.kind == DisplayItem::FrameRect)
            out.push_back(it);
    return out;
}

// The stroked single lines of a list as (x0, y0, x1, y1).
std::vector<std::vector<double>> lines(DisplayList const& list)
{
    std::vector<std::vector<double>> out;
    // Only stroke paths of exactly two points count as single lines, each point taken from its
    // rect origin; longer paths are skipped.
    for (DisplayItem const& it : list)
        if (it.kind == DisplayItem::StrokePath && it.path.size() == 2)
            out.push_back({it.path[0].rect.origin.x, it.path[0].rect.origin.y, it.path[1].rect.origin.x,
                           it.path[1].rect.origin.y});
    return out;
}

}  // namespace

TEST_F(BoxTest, FramesKindsAndDirections)
{
    // Each case gives a maker, the expected native view frame, the core frame, the type and the
    // divider direction. A divider's length runs along its direction with a thickness of 2. The
    // unknown direction 30 is laid out like a horizontal one and reports 10.
    struct Case {
        std::string what;
        std::function<nuv::core::Widget*()> make;
        NSRect view;
        nuv::core::Rect frame;
        nuv::core::WidgetType type;
        int direction;  // -1: not a divider
    } cases[] = {
        {"box", [] { return new Box(nuv::core::Rect(10, 10, 200, 100), "Group"); }, NSMakeRect(10, 9, 200, 101),
         nuv::core::Rect(10, 10, 200, 100), nuv::core::BoxWidgetType, -1},
        {"horizontal", [] { return new Divider(nuv::core::Point(10, 20), 100, Divider::HorizontalDirection); },
         NSMakeRect(10, 20, 100, 2), nuv::core::Rect(10, 20, 100, 2), nuv::core::DividerWidgetType, 10},
        {"vertical", [] { return new Divider(nuv::core::Point(5, 6), 100, Divider::VerticalDirection); },
         NSMakeRect(5, 6, 2, 100), nuv::core::Rect(5, 6, 2, 100), nuv::core::DividerWidgetType, 20},
        {"odd direction", [] { return new Divider(nuv::core::Point(0, 0), 50, Divider::Direction(30)); },
         NSMakeRect(0, 0, 50, 2), nuv::core::Rect(0, 0, 50, 2), nuv::core::DividerWidgetType, 10},
    };
    for (Case const& c : cases) {
        std::unique_ptr<nuv::core::Widget> w(c.make());
        EXPECT_TRUE(NSEqualRects(c.view, viewFrame(*w))) << c.what;
        EXPECT_EQ(c.frame, w->frame()) << c.what;
        EXPECT_EQ(c.type, w->type()) << c.what;
        // Only dividers report a direction, so the box row's -1 is never compared here.
        if (auto* d = dynamic_cast<Divider*>(w.get())) {
            EXPECT_EQ(c.direction, d->direction()) << c.what;
        }
        // Neither can be disabled.
        w->setEnabled(false);
        // setEnabled(false) has no effect on a box or a divider: enabled stays true.
        EXPECT_TRUE(w->enabled()) << c.what;
        // The lookup answers the right public class.
        std::unique_ptr<nuv::core::Widget> found(nuv::core::Widget::__lookup(nuv::core::__accessImpl(*w)));
        ASSERT_NE(nullptr, found) << c.what;
        // The sign of the case's direction picks which of the two casts must succeed, so the
        // lookup has to build the matching public class.
        EXPECT_EQ(c.direction < 0, dynamic_cast<Box*>(found.get()) != nullptr) << c.what;
        EXPECT_EQ(c.direction > 0, dynamic_cast<Divider*>(found.get()) != nullptr) << c.what;
        // The looked-up object is distinct yet compares equal, unlike the duplicate below.
        EXPECT_TRUE(*found == *w) << c.what;
    }
    Box emptyBox;
    Divider emptyDivider;
    EXPECT_EQ(nuv::core::BoxWidgetType, emptyBox.type());
    EXPECT_EQ(nuv::core::DividerWidgetType, emptyDivider.type());
    // Default-constructed widgets still report their type; the empty divider's direction is 0, and
    // the empty box is disabled with empty text.
    EXPECT_EQ(0, emptyDivider.direction());
    EXPECT_FALSE(emptyBox.enabled());
    EXPECT_EQ("", emptyBox.text());
    // A box is not a line, so it counts as not horizontal.
    nuv::plugin::Box impl(nuv::plugin::Rect(0, 0, 10, 10), "x");
    EXPECT_FALSE(impl.isLine());
    EXPECT_TRUE(impl.vertical());
}

TEST_F(BoxTest, TitlesAndDuplicatesKeepTheShapeButNotTheWindow)
{
    Box box(nuv::core::Rect(10, 10, 200, 100), "Group");
    EXPECT_EQ("Group", box.text());
    box.setText("Other");
    EXPECT_EQ("Other", box.text());
    TestWindow window(1);
    window.add(box);
    std::unique_ptr<Box> copy(box.duplicate());
    ASSERT_NE(nullptr, copy);
    // The duplicate keeps text and frame but is neither equal to the original nor placed in a
    // window, though the original was added to one.
    EXPECT_FALSE(*copy == box);
    EXPECT_EQ("Other", copy->text());
    EXPECT_EQ(box.frame(), copy->frame());
    EXPECT_EQ(nullptr, nuv::core::__accessImpl(*copy)->window());
    copy->setText("Copy");
    // Text is not shared: renaming the copy leaves the original's text.
    EXPECT_EQ("Other", box.text());

    Divider line(nuv::core::Point(1, 2), 30, Divider::VerticalDirection);
    std::unique_ptr<Divider> lineCopy(line.duplicate());
    EXPECT_EQ(Divider::VerticalDirection, lineCopy->direction());
    // A later frame of another shape keeps the direction.
    line.setFrame(nuv::core::Rect(0, 0, 80, 2));
    EXPECT_EQ(Divider::VerticalDirection, line.direction());
}

TEST_F(BoxTest, DividersDrawTwoEtchedLines)
{
    struct Case {
        bool horizontal;
        NSRect dark, light;
    } cases[] = {{true, NSMakeRect(0, 0, 100, 1), NSMakeRect(1, 1, 98, 1)},
                 {false, NSMakeRect(0, 0, 1, 100), NSMakeRect(1, 1, 1, 98)}};
    // In both window types a divider draws two frame rects: the dark one first, then the light one
    // one point in and two points shorter. A 100-point line gives a light rect from 1 to 99.
    for (int type : {1, 2}) {
        for (Case const& c : cases) {
            TestWindow window(type);
            Divider line(nuv::core::Point(10, 20), 100,
                         c.horizontal ? Divider::HorizontalDirection : Divider::VerticalDirection);
            window.add(line);
            // Only items drawn inside the box view class are examined, so the window's own drawing
            // does not count.
            std::vector<DisplayItem> f = frames(itemsOfView(window.draw(), "x3b1d7e42CocoaBox"));
            ASSERT_EQ(2u, f.size()) << type << c.horizontal;
            EXPECT_TRUE(NSEqualRects(c.dark, f[0].rect)) << type << c.horizontal;
            EXPECT_TRUE(sameColor(theme(10, 90), f[0].color));
            EXPECT_TRUE(NSEqualRects(c.light, f[1].rect)) << type << c.horizontal;
            EXPECT_TRUE(sameColor(theme(10, 80), f[1].color));
        }
    }
}

TEST_F(BoxTest, BoxesLeaveAGapForTheTitleInTheFontOfTheirWindow)
{
    // "Settings" is 40 points wide at 10 points, 48 at 12.
    struct Case {
        int type;
        std::string title;
        double top, gapEnd, fontSize;
    } cases[] = {{1, "Settings", 93, 51, 10}, {3, "Settings", 93, 51, 10}, {2, "Settings", 92, 59, 12},
                 {4, "Settings", 92, 59, 12}, {1, "", 93, 11, 10}};
    for (Case const& c : cases) {
        TestWindow window(c.type);
        Box box(nuv::core::Rect(10, 10, 200, 100), c.title);
        window.add(box);
        DisplayList items = itemsOfView(window.draw(), "x3b1d7e42CocoaBox");
        std::vector<std::vector<double>> l = lines(items);
        // Ten lines: the dark outline in five segments, with its top split around the title gap,
        // then a light outline inset by one point.
        ASSERT_EQ(10u, l.size()) << c.type;
        double t = c.top;
        // Each outline starts at the bottom-left, goes up the left side, along the top to 8,
        // resumes at gapEnd, then runs down the right side and back along the bottom. The light
        // outline's top sits at t + 1.
        std::vector<std::vector<double>> expected = {
            {0, 0, 0, t},       {0, t, 8, t},           {c.gapEnd, t, 200, t},          {200, t, 200, 0},
            {200, 0, 0, 0},     {1, 1, 1, t + 1},       {1, t + 1, 8, t + 1},           {c.gapEnd, t + 1, 199, t + 1},
            {199, t + 1, 199, 1}, {199, 1, 1, 1}};
        EXPECT_EQ(expected, l) << c.type << " " << c.title;
        for (DisplayItem const& it : items) {
            // When a title is drawn it uses the window's font size and starts at x = 8 or later,
            // inside the gap.
            if (it.kind == DisplayItem::String && !c.title.empty()) {
                EXPECT_EQ(c.title, it.text);
                ASSERT_FALSE(it.runs.empty());
                EXPECT_EQ(c.fontSize, it.runs[0].size) << c.type;
                EXPECT_GE(it.rect.origin.x, 8);
            }
        }
    }
}

TEST_F(BoxTest, BoxesStayBeneathTheOtherControlsAndDrawNothingWithoutThePlugin)
{
    TestWindow window(1);
    nuv::core::Button button(nuv::core::Point(0, 0), "Press", 60.0);
    Box box(nuv::core::Rect(10, 10, 100, 50), "B");
    Divider later(nuv::core::Point(0, 0), 10, Divider::HorizontalDirection);
    window.add(button);
    window.add(box);
    window.add(later);
    std::vector<std::string> order = ak::subviewOrder(window.content);
    std::vector<std::string> expected = {"x3b1d7e42CocoaBox", "x3b1d7e42CocoaBox", "x3b1d7e42CocoaButton"};
    // Boxes and dividers are placed beneath the other subviews: both box views come before the
    // button, though the button was added first.
    EXPECT_EQ(expected, order);
    window.remove(box);
    window.remove(later);
    window.remove(button);

    Box alone(nuv::core::Rect(0, 0, 50, 50), "T");
    NSView* view = alone.platformWidget();
    // Quitting the host before drawing is what leaves the box's view with nothing to draw, so the
    // display list stays empty.
    host.quit();
    DisplayList list;
    NSGraphicsContext::push(NSGraphicsContext::graphicsContextWithDisplayList(&list));
    view->drawRect(view->bounds());
    NSGraphicsContext::pop();
    EXPECT_TRUE(list.empty());
}
