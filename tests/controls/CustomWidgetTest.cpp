// The custom widget: the drawing pass (clearing, black at the start, no nesting, nothing outside
// it), the drawing operations, mouse events from AppKit, tracking after a new frame, the statics,
// and copies.
#include <memory>

#include "framework/Sources/controls/nuvpluginCustomWidget.h"
#include "framework/core/controls/CustomWidget.h"
#include "platform/appkit/NSEvent.h"
#include "tests/controls/ControlsFixture.h"

using nuv::core::CustomWidget;
using Impl = nuv::plugin::CustomWidget;

namespace {

// The fixture adds nothing; each test builds its own window and widget on the launched plug-in.
class CustomWidgetTest : public ControlsTest {};

// The dynamic_cast yields null unless the handle's implementation is a nuv::plugin::CustomWidget.
Impl* impl(CustomWidget const& w) { return dynamic_cast<Impl*>(nuv::core::__accessImpl(w)); }

// The drawing items of a list (no view brackets or colour changes).
DisplayList drawn(DisplayList const& list)
{
    // Colour changes and view brackets are dropped so that the checks count only drawing
    // operations. Each drawing item still carries the colour it was drawn in.
    DisplayList out;
    for (DisplayItem const& it : list)
        if (it.kind != DisplayItem::FillColor && it.kind != DisplayItem::StrokeColor && it.kind != DisplayItem::BeginView &&
            it.kind != DisplayItem::EndView)
            out.push_back(it);
    return out;
}

}  // namespace

TEST_F(CustomWidgetTest, EachPassClearsToTheWindowsBackgroundAndStartsInBlack)
{
    struct Case {
        int windowType;
        int themeWindow;
    } cases[] = {{1, 10}, {3, 10}, {2, 20}, {4, 20}};
    for (Case const& c : cases) {
        TestWindow window(c.windowType);
        CustomWidget widget(nuv::core::Rect(10, 10, 60, 40));
        std::vector<nuvappkit::Rgba> startColors;
        Counts counts;
        // The callback records the fill colour at the start of the pass and then draws a red
        // rectangle. platformDC is non-null only while the pass runs.
        widget.setDrawCallback(CountingCallback(&counts, [&] {
            NSGraphicsContext* dc = widget.platformDC();
            ASSERT_NE(nullptr, dc);
            startColors.push_back(dc->fillColor());
            widget.setDrawColor(nuv::core::Color(1, 0, 0, 1));
            widget.drawRect(nuv::core::Rect(1, 2, 3, 4), true);
        }));
        window.add(widget);
        DisplayList items = drawn(itemsOfView(window.draw(), "x3b1d7e42CocoaCustomControl"));
        // The first pass draws two items: the clear over the whole 60 x 40 bounds at origin 0, 0
        // in the view's own coordinates, and then the red rectangle.
        ASSERT_EQ(2u, items.size()) << c.windowType;
        EXPECT_EQ(DisplayItem::FillRect, items[0].kind);
        EXPECT_TRUE(NSEqualRects(NSMakeRect(0, 0, 60, 40), items[0].rect));
        EXPECT_TRUE(sameColor(theme(c.themeWindow, 10), items[0].color)) << c.windowType;
        EXPECT_TRUE(NSEqualRects(NSMakeRect(1, 2, 3, 4), items[1].rect));
        EXPECT_TRUE(sameColor(nuvappkit::Rgba{1, 0, 0, 1}, items[1].color));
        // The next pass starts in black again, and without clearing when told.
        widget.setClearsOnRedraw(false);
        items = drawn(itemsOfView(window.draw(), "x3b1d7e42CocoaCustomControl"));
        ASSERT_EQ(1u, items.size());
        EXPECT_TRUE(NSEqualRects(NSMakeRect(1, 2, 3, 4), items[0].rect));
        // Both passes began in black, even though the first pass ended with red set, so the draw
        // colour is reset at the start of every pass.
        ASSERT_EQ(2u, startColors.size());
        for (auto const& start : startColors)
            EXPECT_TRUE(sameColor(nuvappkit::Rgba{0, 0, 0, 1}, start));
        // Once the pass is over, the widget no longer exposes a context.
        EXPECT_EQ(nullptr, widget.platformDC());
    }
}

TEST_F(CustomWidgetTest, ANestedPassAndDrawingOutsideThePassDrawNothing)
{
    TestWindow window(1);
    CustomWidget widget(nuv::core::Rect(0, 0, 50, 50));
    Counts counts;
    bool nested = true;
    widget.setDrawCallback(CountingCallback(&counts, [&] {
        // Called from inside the callback, _drawControl refuses to start a second pass and does
        // not rerun the callback.
        nested = impl(widget)->_drawControl();
        widget.drawLine(nuv::core::Point(0, 0), nuv::core::Point(5, 5));
    }));
    window.add(widget);
    // A direct call outside AppKit's pass runs the callback once (runs 1); the window's draw then
    // runs it again (runs 2), drawing the clear and the line.
    EXPECT_TRUE(impl(widget)->_drawControl()) << "works outside AppKit's pass too";
    EXPECT_FALSE(nested);
    EXPECT_EQ(1, counts.runs);
    DisplayList items = drawn(itemsOfView(window.draw(), "x3b1d7e42CocoaCustomControl"));
    EXPECT_EQ(2, counts.runs);
    ASSERT_EQ(2u, items.size()) << "one fill and one line";
    EXPECT_EQ(DisplayItem::StrokePath, items[1].kind);

    // Outside the pass: nothing reaches the current context.
    DisplayList elsewhere;
    // A separate context is pushed as the current one. Every drawing call made with no pass open
    // must leave it empty, picture included.
    NSGraphicsContext::push(NSGraphicsContext::graphicsContextWithDisplayList(&elsewhere));
    widget.setDrawColor(nuv::core::Color(0, 1, 0, 1));
    widget.drawRect(nuv::core::Rect(0, 0, 5, 5), true);
    widget.drawEllipse(nuv::core::Rect(0, 0, 5, 5), false);
    widget.drawPolygon({nuv::core::Point(0, 0), nuv::core::Point(1, 1), nuv::core::Point(1, 0)}, true);
    widget.drawImage(nuv::core::Point(0, 0), 150, 1.0);
    EXPECT_EQ(nullptr, widget.platformDC());
    NSGraphicsContext::pop();
    EXPECT_TRUE(elsewhere.empty());

    // No pass without a window, a view that can draw or a draw callback.
    CustomWidget loose(nuv::core::Rect(0, 0, 5, 5));
    loose.setDrawCallback(CountingCallback(&counts));
    // The loose widget is in no window, so no pass starts and its callback is not run.
    EXPECT_FALSE(impl(loose)->_drawControl());
    // Ordered out, a one-shot window gives up its device; the view cannot draw.
    window.ns->setOneShot(true);
    window.ns->orderOut(nullptr);
    EXPECT_FALSE(impl(widget)->_drawControl());
    // The count is still 2, so neither refused pass ran the callback.
    EXPECT_EQ(2, counts.runs);
}

TEST_F(CustomWidgetTest, ShapesAndPictures)
{
    TestWindow window(1);
    CustomWidget widget(nuv::core::Rect(0, 0, 100, 100));
    // Clearing is off, so only the shapes drawn by the current paint function appear.
    widget.setClearsOnRedraw(false);
    std::function<void()> paint;
    Counts counts;
    widget.setDrawCallback(CountingCallback(&counts, [&] { paint(); }));
    window.add(widget);
    // Swaps in a paint function, redraws the whole window and returns the custom view's drawing
    // items.
    auto items = [&](std::function<void()> f) {
        paint = f;
        return drawn(itemsOfView(window.draw(), "x3b1d7e42CocoaCustomControl"));
    };

    DisplayList tri = items([&] {
        widget.drawPolygon({}, true);
        widget.drawPolygon({nuv::core::Point(0, 0), nuv::core::Point(10, 0), nuv::core::Point(5, 8)}, true);
    });
    // The empty point list draws nothing. The filled triangle gives a stroked outline and then a
    // fill; the outline has one move, two lines and a close for its three points.
    ASSERT_EQ(2u, tri.size());
    EXPECT_EQ(DisplayItem::StrokePath, tri[0].kind);
    EXPECT_EQ(DisplayItem::FillPath, tri[1].kind);
    std::string ops;
    for (auto const& e : tri[0].path)
        ops += e.op;
    EXPECT_EQ("MLLZ", ops);

    DisplayList ovals = items([&] {
        widget.drawEllipse(nuv::core::Rect(1, 1, 10, 5), false);
        widget.drawEllipse(nuv::core::Rect(1, 1, 10, 5), true);
        widget.drawRect(nuv::core::Rect(2, 2, 3, 3), false);
    });
    // Four items: an outline ellipse is one stroke starting with an oval element, a filled ellipse
    // is a stroke plus a fill, and an unfilled rectangle is a single frame.
    ASSERT_EQ(4u, ovals.size());
    EXPECT_EQ(DisplayItem::StrokePath, ovals[0].kind);
    EXPECT_EQ('O', ovals[0].path[0].op);
    EXPECT_EQ(DisplayItem::StrokePath, ovals[1].kind);
    EXPECT_EQ(DisplayItem::FillPath, ovals[2].kind);
    EXPECT_EQ(DisplayItem::FrameRect, ovals[3].kind);

    // Resource 150 is 32 x 32 pixels: at scale 2 it covers 16 x 16 points.
    const std::pair<double, double> scales[] = {{2.0, 16}, {1.0, 32}, {1.005, 32 / 1.005}, {1.5, 0}, {3.0, 0}};
    for (auto const& s : scales) {
        DisplayList pictures = items([&] { widget.drawImage(nuv::core::Point(4, 5), 150, s.first); });
        if (s.second == 0) {
            EXPECT_TRUE(pictures.empty()) << s.first;
            continue;
        }
        ASSERT_EQ(1u, pictures.size()) << s.first;
        EXPECT_EQ(DisplayItem::Image, pictures[0].kind);
        EXPECT_EQ(2, pictures[0].operation);
        EXPECT_TRUE(NSEqualRects(NSMakeRect(4, 5, s.second, s.second), pictures[0].rect)) << s.first;
    }
    // Picture ids 0 and 9999 draw nothing either.
    EXPECT_TRUE(items([&] { widget.drawImage(nuv::core::Point(0, 0), 0, 1.0); }).empty());
    EXPECT_TRUE(items([&] { widget.drawImage(nuv::core::Point(0, 0), 9999, 1.0); }).empty());
}

TEST_F(CustomWidgetTest, MouseEventsRunTheirCallbacks)
{
    TestWindow window(1);
    CustomWidget widget(nuv::core::Rect(20, 20, 100, 80));
    std::string log;
    nuv::core::Point downAt, currentAt;
    Counts counts;
    // Each note callback appends its name to the log. `what` is captured by value because the
    // callback outlives this call of note.
    auto note = [&](std::string const& what) { return CountingCallback(&counts, [&log, what] { log += what + " "; }); };
    widget.setMouseOverCallback(note("over"));
    widget.setMouseMoveCallback(note("move"));
    widget.setMouseOutCallback(note("out"));
    widget.setMouseDownCallback(CountingCallback(&counts, [&] {
        log += "down ";
        widget.getClickDragLocations(downAt, currentAt);
    }));
    widget.setMouseDragCallback(note("drag"));
    widget.setMouseUpCallback(note("up"));
    window.add(widget);
    NSView* view = widget.platformWidget();
    auto at = [&](double x, double y) { return window.at(view, NSMakePoint(x, y)); };

    // The first move lands outside the widget, so the move into it reports only "over"; the second
    // move inside reports "move".
    ak::mouseMoved(window.ns, NSMakePoint(1, 1));
    ak::mouseMoved(window.ns, at(10, 10));
    ak::mouseMoved(window.ns, at(11, 10));
    EXPECT_TRUE(widget.isMouseOver());
    ak::mouseDown(window.ns, at(30, 40));
    EXPECT_EQ(nuv::core::Point(30, 40), downAt) << "points are from the top-left corner";
    EXPECT_EQ(nuv::core::Point(30, 40), currentAt);
    ak::mouseUp(window.ns, at(30, 40));
    ak::mouseDown(window.ns, at(30, 40));
    ak::mouseDragged(window.ns, at(31, 40));
    ak::mouseUp(window.ns, at(31, 40));
    // The right button gives the same down, drag and up as the left.
    ak::rightMouseDown(window.ns, at(50, 50));
    ak::rightMouseDragged(window.ns, at(52, 50));
    ak::rightMouseUp(window.ns, at(52, 50));
    ak::mouseMoved(window.ns, NSMakePoint(1, 1));
    EXPECT_FALSE(widget.isMouseOver());
    EXPECT_EQ("over move down up down drag up down drag up out ", log);

    nuv::core::Point click, current;
    // The locations kept are those of the last tracked gesture, the right-button drag from 50, 50
    // to 52, 50.
    ASSERT_TRUE(widget.getClickDragLocations(click, current));
    EXPECT_EQ(nuv::core::Point(50, 50), click);
    EXPECT_EQ(nuv::core::Point(52, 50), current);

    // Modifiers of the last event; a disabled widget still reports.
    widget.setEnabled(false);
    log.clear();
    ak::mouseMoved(window.ns, at(5, 5));
    ak::mouseMoved(window.ns, at(6, 5), NSEventModifierFlagShift | NSEventModifierFlagCommand);
    EXPECT_EQ(9, int(widget.getClickDragModifiers()));
    ak::mouseDown(window.ns, at(5, 5), 1, NSEventModifierFlagOption | NSEventModifierFlagControl);
    EXPECT_EQ(6, int(widget.getClickDragModifiers()));
    ak::mouseUp(window.ns, at(5, 5));
    EXPECT_EQ(0, int(widget.getClickDragModifiers()));
    EXPECT_EQ("over move down up ", log);
    // An up without a tracked down is ignored.
    ak::mouseUp(window.ns, at(5, 5));
    EXPECT_EQ("over move down up ", log);
}

TEST_F(CustomWidgetTest, TrackingFollowsANewFrame)
{
    TestWindow window(1);
    CustomWidget widget(nuv::core::Rect(0, 0, 50, 50));
    Counts over;
    widget.setMouseOverCallback(CountingCallback(&over));
    window.add(widget);
    NSView* view = widget.platformWidget();
    // The point 75, 75 lies outside the 50 x 50 frame, so no "over" is reported.
    ak::mouseMoved(window.ns, window.at(view, NSMakePoint(75, 75)));
    EXPECT_EQ(0, over.runs);
    widget.setFrame(nuv::core::Rect(0, 0, 100, 100));
    ak::mouseMoved(window.ns, window.at(view, NSMakePoint(76, 75)));
    // After the frame grows to 100 x 100 the same area counts as inside. The view still has one
    // tracking area, so the old area was replaced rather than joined by a new one.
    EXPECT_EQ(1, over.runs);
    EXPECT_EQ(1u, view->trackingAreaList().size());
}

TEST_F(CustomWidgetTest, DuplicatesCloneTheSevenCallbacksAndTheStaticsForgetTheDead)
{
    // There is one counter per callback, in the order of the trigger list below, with the draw
    // callback last.
    std::vector<Counts> counts(7);
    CustomWidget widget(nuv::core::Rect(0, 0, 30, 30));
    widget.setMouseOverCallback(CountingCallback(&counts[0]));
    widget.setMouseMoveCallback(CountingCallback(&counts[1]));
    widget.setMouseOutCallback(CountingCallback(&counts[2]));
    widget.setMouseDownCallback(CountingCallback(&counts[3]));
    widget.setMouseDragCallback(CountingCallback(&counts[4]));
    widget.setMouseUpCallback(CountingCallback(&counts[5]));
    widget.setDrawCallback(CountingCallback(&counts[6]));
    widget.setClearsOnRedraw(false);
    std::unique_ptr<CustomWidget> copy(widget.duplicate());
    ASSERT_NE(nullptr, copy);
    EXPECT_FALSE(*copy == widget);
    // The copy answers true for clearsOnRedraw, although the original was set to false.
    EXPECT_TRUE(copy->clearsOnRedraw());
    EXPECT_EQ(nullptr, copy->window());
    Impl* c = impl(*copy);
    Impl* w = impl(widget);
    EXPECT_NE(w->drawCallback(), c->drawCallback());
    std::vector<bool (Impl::*)()> triggers = {&Impl::_mouseOverTrigger, &Impl::_mouseMoveTrigger, &Impl::_mouseOutTrigger,
                                              &Impl::_mouseDownTrigger, &Impl::_mouseDragTrigger, &Impl::_mouseUpTrigger};
    // Each trigger on the copy runs its cloned callback, which counts into the counter shared with
    // the original.
    for (size_t i = 0; i < triggers.size(); ++i) {
        EXPECT_TRUE((c->*triggers[i])()) << i;
        EXPECT_EQ(1, counts[i].runs) << i;
    }
    // The copy's triggers made it the last widget for each mouse event; the original's over
    // trigger then takes back only the over slot.
    EXPECT_EQ(c, Impl::_lastMouseUpCustomWidget);
    EXPECT_TRUE((w->*triggers[0])());
    EXPECT_EQ(w, Impl::_lastMouseOverCustomWidget);
    // Destroying the copy resets to null each static that still points at it. Replacing the
    // original then resets the over slot.
    copy.reset();
    for (Impl* last : {Impl::_lastMouseMoveCustomWidget, Impl::_lastMouseOutCustomWidget, Impl::_lastMouseDownCustomWidget,
                       Impl::_lastMouseDragCustomWidget, Impl::_lastMouseUpCustomWidget})
        EXPECT_EQ(nullptr, last);
    EXPECT_EQ(w, Impl::_lastMouseOverCustomWidget);
    widget = CustomWidget();
    EXPECT_EQ(nullptr, Impl::_lastMouseOverCustomWidget);
    // Each counter saw at least two deletions, the original's callback and the copy's clone.
    for (Counts const& k : counts)
        EXPECT_LE(2, k.deleted);

    // A default handle answers false, zero or null for every query.
    CustomWidget empty;
    nuv::core::Point a, b;
    EXPECT_FALSE(empty.isMouseOver());
    EXPECT_FALSE(empty.clearsOnRedraw());
    EXPECT_FALSE(empty.getClickDragLocations(a, b));
    EXPECT_EQ(0, int(empty.getClickDragModifiers()));
    EXPECT_EQ(nullptr, empty.platformDC());
    EXPECT_EQ(nullptr, empty.drawCallback());
    EXPECT_EQ(nullptr, empty.mouseUpCallback());
}
