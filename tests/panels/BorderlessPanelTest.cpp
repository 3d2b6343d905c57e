/*
 * Tests the borderless pop-up panel: how its window is built, how its top-left origin maps onto
 * the window's bottom-left frame, when losing key status hides it and stamps the hide time, and
 * how chained pop-ups dismiss one another through dismissLater links. It also tests the class-wide
 * list of live pop-ups, which drives allHide, tool changes, brightness changes and shut-down. The
 * Popups fixture resets the colour-picker flag and then checks that this list is empty, so every
 * pop-up a test makes has to be gone by its end. Focused stands in for a focused copy whose blur
 * is logged, so tests can check the order in which copies are blurred.
 */
#include <cmath>
#include <vector>

#include "framework/Sources/controls/nuvpluginColorWell.h"
#include "framework/Sources/controls/nuvpluginTextField.h"
#include "framework/Sources/windows/nuvpluginBorderlessPanel.h"
#include "framework/cocoa/x3b1d7e42CocoaBorderlessPanel.h"
#include "framework/cocoa/x3b1d7e42CocoaViewBordered.h"
#include "framework/core/dispatch/Tool.h"
#include "framework/core/windows/Panel.h"
#include "platform/appkit/NSColor.h"
#include "platform/appkit/NSWindow.h"
#include "platform/host/ToolSuite.h"
#include "platform/system/CGWindowLevel.h"
#include "platform/system/SystemClock.h"
#include "tests/panels/Elsewhere.h"
#include "tests/panels/PanelsFixture.h"

using nuv::plugin::BorderlessPanel;
using paneltest::Elsewhere;
using paneltest::Recorder;
using paneltest::RecorderHandle;

namespace {

// Short builders for the plug-in point and size types used by every test below.
nuv::plugin::Point pt(double x, double y) { return nuv::plugin::Point(x, y); }
nuv::plugin::Size sz(double w, double h) { return nuv::plugin::Size(w, h); }

// A copy that holds the focus until blurred and writes its name into the log then.
class Focused : public Recorder {
public:
    explicit Focused(std::string const& name) : Recorder(name) {}
    bool hasFocus() const override { return focused; }
    void blur() override
    {
        focused = false;
        log().push_back("blur " + name);
    }
    // Starts true so a copy counts as focused from creation; tests set it back to true so that a
    // later hide logs the blur again.
    bool focused = true;
};

// Every pop-up made in a test is gone by its end.
class Popups : public PanelsTest {
protected:
    // The picker flag is cleared first, so a test that fails while it is set cannot leave it on
    // for the next test; a non-empty list after that means a pop-up outlived its test.
    void TearDown() override
    {
        nuv::plugin::ColorWell::__colorPickerShowing = false;
        EXPECT_TRUE(BorderlessPanel::__borderlessPanels.empty());
        PanelsTest::TearDown();
    }
};

}  // namespace

TEST_F(Popups, APopupIsBuiltHiddenAsAFloatingBorderlessWindowOverABorderedView)
{
    EXPECT_EQ(6.0, BorderlessPanel::widthAdjustment);
    EXPECT_EQ(6.0, BorderlessPanel::heightAdjustment);
    // Counted before the local pool so the final check can show that the pop-up's window is gone
    // once the autoreleased references drain.
    std::size_t windowsBefore = NSWindow::allWindows().size();
    NSAutoreleasePool* local = NSAutoreleasePool::push();
    {
        BorderlessPanel p(pt(100, 200), sz(120, 80));
        NSWindow* w = p.platformBorderlessPanel();
        ASSERT_NE(nullptr, w);
        // Construction alone puts the pop-up in the class-wide list, before any show.
        EXPECT_EQ(std::vector<BorderlessPanel*>{&p},
                  std::vector<BorderlessPanel*>(BorderlessPanel::__borderlessPanels.begin(),
                                                BorderlessPanel::__borderlessPanels.end()));
        EXPECT_FALSE(p.visible());
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(NSWindowStyleMaskBorderless, w->styleMask());
        EXPECT_TRUE(w->canBecomeKeyWindow());
        EXPECT_TRUE(w->canBecomeMainWindow());
        EXPECT_EQ(CGWindowLevelForKey(kCGFloatingWindowLevelKey), w->level());
        EXPECT_TRUE(w->hidesOnDeactivate());
        EXPECT_TRUE(w->hasShadow());
        EXPECT_FALSE(w->isReleasedWhenClosed());
        EXPECT_TRUE(NSEqualRects(NSMakeRect(100, 200, 120, 80), w->frame()));
        ASSERT_NE(nullptr, p.content());
        // The content reports window type -1, unlike the 3 of a control bar and the 4 of a
        // floating dialog in the other tests.
        EXPECT_EQ(-1, p.content()->windowType());
        NSView* view = reinterpret_cast<NSView*>(p.content()->platformWindow());
        EXPECT_NE(nullptr, dynamic_cast<x3b1d7e42CocoaViewBordered*>(view));
        EXPECT_EQ(w->contentView(), view->superview());
        EXPECT_TRUE(NSEqualRects(w->contentView()->frame(), view->frame()));
        EXPECT_EQ(0.0, p.timeHidden());
        EXPECT_EQ(nullptr, p.dismissLater());
        EXPECT_FALSE(p.keepOpen());
        EXPECT_EQ(nullptr, p.sourcePanel());

        p.show();
        EXPECT_TRUE(p.visible());
        EXPECT_TRUE(w->isKeyWindow());
        // Showing invalidates the window's shadow exactly once.
        EXPECT_EQ(1, w->shadowInvalidations());
        p.hide();
        EXPECT_FALSE(p.visible());
        // Hiding keeps the window; it goes only with the pop-up.
        EXPECT_EQ(windowsBefore + 1, NSWindow::allWindows().size());
    }
    local->drain();
    // The destructor orders the window out and releases it: no orphan window is left.
    EXPECT_EQ(windowsBefore, NSWindow::allWindows().size());
}

TEST_F(Popups, OriginIsTheTopLeftCornerAndSetSizeKeepsTheBottomLeftCorner)
{
    BorderlessPanel p(pt(0, 0), sz(100, 50));
    NSWindow* w = p.platformBorderlessPanel();
    p.setOrigin(pt(300.25, 700.5));
    EXPECT_NEAR(300.25, p.origin().x, 1e-9);
    EXPECT_NEAR(700.5, p.origin().y, 1e-9);
    // origin() is the top-left corner: with height 50, the window's bottom edge is 700.5 - 50 =
    // 650.5.
    EXPECT_NEAR(650.5, w->frame().origin.y, 1e-9);

    NSView* view = reinterpret_cast<NSView*>(p.content()->platformWindow());
    // setSize keeps the bottom-left corner at (300.25, 650.5), so growing to height 90 puts the
    // top at 650.5 + 90 = 740.5.
    p.setSize(sz(140, 90));
    EXPECT_EQ(140.0, p.size().width);
    EXPECT_EQ(90.0, p.size().height);
    // The bottom-left corner stays; the top edge moves up by the growth.
    EXPECT_NEAR(300.25, w->frame().origin.x, 1e-9);
    EXPECT_NEAR(650.5, w->frame().origin.y, 1e-9);
    EXPECT_NEAR(740.5, p.origin().y, 1e-9);
    EXPECT_EQ(140.0, view->frame().size.width);
    EXPECT_EQ(90.0, view->frame().size.height);
    // Putting the old top-left corner back.
    p.setOrigin(pt(300.25, 700.5));
    EXPECT_NEAR(700.5, p.origin().y, 1e-9);
    // With height 90, the same top-left corner gives a bottom edge of 700.5 - 90 = 610.5.
    EXPECT_NEAR(610.5, w->frame().origin.y, 1e-9);
}

TEST_F(Popups, LosingKeyStatusHidesThePopupAtTheCurrentTimeUnlessKeptOpenOrThePickerRuns)
{
    Elsewhere other;
    BorderlessPanel p(pt(10, 10), sz(100, 50));

    // The colour picker took key status from this pop-up: it stays, its time unchanged.
    p.show();
    nuv::plugin::ColorWell::__colorPickerShowing = true;
    other.takeKey();
    EXPECT_TRUE(p.visible());
    EXPECT_EQ(0.0, p.timeHidden());
    nuv::plugin::ColorWell::__colorPickerShowing = false;

    // Kept open: the first loss only clears the flag, the second hides.
    p.show();
    p.setKeepOpen(true);
    other.takeKey();
    EXPECT_TRUE(p.visible());
    EXPECT_FALSE(p.keepOpen());
    EXPECT_EQ(0.0, p.timeHidden());
    p.show();
    // Advancing the manual clock makes the stamp differ from any earlier reading, so the equality
    // shows the hide took the time current at the key loss.
    ak::advanceClock(1.25);
    double before = nuvsystem::wallClockNow();
    other.takeKey();
    EXPECT_FALSE(p.visible());
    EXPECT_EQ(before, p.timeHidden());
}

TEST_F(Popups, TheWallClockTakesOneReadingAndFollowsManualTime)
{
    double a = nuvsystem::wallClockNow();
    // Seconds since 1970: after 2020 and before 2100.
    EXPECT_GT(a, 1577836800.0);
    EXPECT_LT(a, 4102444800.0);
    // Two readings with no advance between them are equal, which lets tests compare a stamped time
    // with a reading taken just before.
    EXPECT_EQ(a, nuvsystem::wallClockNow());
    // Across a whole-second boundary the time moves by the advance, never by a second more.
    double frac = a - std::floor(a);
    // The advance lands half a microsecond past the next whole second; with frac 0.3, for example,
    // the clock moves by 0.7000005, and the check allows 1e-6.
    ak::advanceClock(1.0 - frac + 0.0000005);
    EXPECT_NEAR(a + 1.0 - frac + 0.0000005, nuvsystem::wallClockNow(), 1e-6);
    ak::advanceClock(0.1);
    EXPECT_NEAR(a + 1.1 - frac + 0.0000005, nuvsystem::wallClockNow(), 1e-6);
}

TEST_F(Popups, AnInnerPopupHidesItselfAndItsOuterOneWithOneTimeAndDropsTheLink)
{
    Elsewhere other;
    BorderlessPanel outermost(pt(0, 0), sz(50, 50));
    BorderlessPanel outer(pt(10, 10), sz(50, 50));
    BorderlessPanel inner(pt(20, 20), sz(50, 50));
    // outer keeps its own link to outermost; the last checks show that this link survives outer
    // being hidden through inner.
    outer.setDismissLater(&outermost);
    outer.show();
    // The label in the outer pop-up opens the inner one: the outer one stays beneath it.
    outer.setKeepOpen(true);
    inner.setDismissLater(&outer);
    // Showing inner takes key status from outer, and as in the kept-open case, that first loss
    // only clears outer's flag.
    inner.show();
    EXPECT_TRUE(outer.visible());
    EXPECT_FALSE(outer.keepOpen());
    ak::advanceClock(0.5);
    // One key loss hides inner and then outer through inner's link, with one shared time; only
    // inner's link is cleared, and outermost, one link further on, is not touched.
    other.takeKey();
    EXPECT_FALSE(inner.visible());
    EXPECT_FALSE(outer.visible());
    EXPECT_NE(0.0, inner.timeHidden());
    EXPECT_EQ(inner.timeHidden(), outer.timeHidden());
    EXPECT_EQ(nullptr, inner.dismissLater());
    EXPECT_EQ(&outermost, outer.dismissLater());
    EXPECT_EQ(0.0, outermost.timeHidden());
}

TEST_F(Popups, HidingBlursAFocusedCopyBeforeTheWindowGoes)
{
    BorderlessPanel p(pt(10, 10), sz(200, 60));
    // Made with new because the pop-up takes it over through __addCopy.
    nuv::plugin::TextField* copy = new nuv::plugin::TextField(nuv::plugin::Point(3, 3), 100, "");
    nuv::plugin::TextField source(nuv::plugin::Point(0, 0), 100, "");
    // The copy is recorded against its source and is also placed in the content's widget list.
    p.__addCopy(copy, &source);
    ASSERT_EQ(1u, p.copies().size());
    EXPECT_EQ(1u, p.content()->widgetList()->size());
    p.show();
    copy->focus();
    ASSERT_TRUE(copy->hasFocus());
    p.hide();
    EXPECT_FALSE(copy->hasFocus());
    EXPECT_FALSE(p.visible());
    // The copy is the pop-up's: deleting the pop-up deletes it (the sanitizers see a leak otherwise).
}

TEST_F(Popups, AllHideHidesInConstructionOrderAndADeletedPopupLeavesTheList)
{
    // The first call runs over an empty list.
    BorderlessPanel::allHide();
    BorderlessPanel a(pt(0, 0), sz(40, 40));
    BorderlessPanel* b = new BorderlessPanel(pt(50, 0), sz(40, 40));
    BorderlessPanel c(pt(100, 0), sz(40, 40));
    Recorder source("source");
    // Copies are added in the order c, a, b and shown in the order c, b, a, so neither order
    // matches the construction order a, b, c that the blurs follow.
    c.__addCopy(new Focused("c"), &source);
    a.__addCopy(new Focused("a"), &source);
    b->__addCopy(new Focused("b"), &source);
    // The picker flag keeps each pop-up open while the next takes key status.
    nuv::plugin::ColorWell::__colorPickerShowing = true;
    c.show();
    b->show();
    a.show();
    Recorder::log().clear();
    BorderlessPanel::allHide();
    EXPECT_EQ((std::vector<std::string>{"blur a", "blur b", "blur c"}), Recorder::log());
    EXPECT_FALSE(a.visible());
    EXPECT_FALSE(b->visible());
    EXPECT_FALSE(c.visible());

    // Deleting b takes it out of the list, and a and c keep their order.
    delete b;
    EXPECT_EQ((std::vector<BorderlessPanel*>{&a, &c}),
              std::vector<BorderlessPanel*>(BorderlessPanel::__borderlessPanels.begin(),
                                            BorderlessPanel::__borderlessPanels.end()));
    // The earlier hide blurred every copy; setting focused again lets the second allHide log them.
    for (auto const& e : a.copies())
        static_cast<Focused*>(e.first)->focused = true;
    for (auto const& e : c.copies())
        static_cast<Focused*>(e.first)->focused = true;
    c.show();
    a.show();
    Recorder::log().clear();
    BorderlessPanel::allHide();
    EXPECT_EQ((std::vector<std::string>{"blur a", "blur c"}), Recorder::log());
    nuv::plugin::ColorWell::__colorPickerShowing = false;
}

TEST_F(Popups, TheDestructorClearsDismissLaterLinksToThePopup)
{
    Elsewhere other;
    BorderlessPanel inner(pt(0, 0), sz(40, 40));
    BorderlessPanel* outer = new BorderlessPanel(pt(50, 0), sz(40, 40));
    inner.setDismissLater(outer);
    // Deleting outer clears the link that inner held to it.
    delete outer;
    EXPECT_EQ(nullptr, inner.dismissLater());
    // Losing key status then hides only the inner pop-up, touching nothing deleted.
    inner.show();
    other.takeKey();
    EXPECT_FALSE(inner.visible());
}

TEST_F(Popups, ToolChangesHideThePopupsAndBrightnessReThemesThemLast)
{
    // A core panel with a recording widget is a second window kind, whose re-theme can be ordered
    // against the pop-up's.
    nuv::core::Panel panel("Panel", nuv::core::Size(200, 100), false, false, nuv::core::ImageIDs());
    panel.addWidget(RecorderHandle("panel"));
    BorderlessPanel p(pt(10, 10), sz(100, 50));
    Recorder source("source");
    p.__addCopy(new Recorder("popup"), &source);
    // The red component of the light background is the reference that the dark one must fall
    // below.
    CGFloat light = p.platformBorderlessPanel()->backgroundColor()->redComponent();
    Recorder::log().clear();
    host::setUIThemeDark(true);
    host.notify("AI UI Brightness Changed Notifier");
    // The panel's widget is re-themed before the pop-up's copy.
    EXPECT_EQ((std::vector<std::string>{"panel", "popup"}), Recorder::log());
    EXPECT_LT(p.platformBorderlessPanel()->backgroundColor()->redComponent(), light);
    host::setUIThemeDark(false);

    nuv::core::Tool tool((short)-2, (short)-2, "Pen", "Pen tip", (short)0, (short)0, nuv::core::Tool::NoOptions);
    p.show();
    host::selectTool(host, tool.aiToolHandle());
    EXPECT_FALSE(p.visible());
    p.show();
    // Selecting no tool at all hides the pop-up as well.
    host::selectTool(host, nullptr);
    EXPECT_FALSE(p.visible());
    // The tool and the panel are destroyed explicitly so nothing of theirs outlives the test.
    tool.destroy();
    panel.destroy();
}

TEST_F(Popups, PreShutdownHidesAndDeletesEveryPopupAndThePluginObjectDeletesThoseLeft)
{
    std::size_t windowsBefore = NSWindow::allWindows().size();
    NSAutoreleasePool* local = NSAutoreleasePool::push();
    BorderlessPanel* a = new BorderlessPanel(pt(0, 0), sz(40, 40));
    nuv::plugin::TextField source(nuv::plugin::Point(0, 0), 30, "");
    nuv::plugin::TextField* copy = new nuv::plugin::TextField(nuv::plugin::Point(3, 3), 30, "");
    a->__addCopy(copy, &source);
    // Held in no variable: only the shut-down handling can delete this one.
    new BorderlessPanel(pt(50, 0), sz(40, 40));
    a->show();
    // The copy is still focused when shut-down arrives.
    copy->focus();
    // The pre-shut-down notification hides and deletes both pop-ups, so the list is empty before
    // the pool drains.
    host.notify(kAIApplicationShutdownNotifier);
    EXPECT_TRUE(BorderlessPanel::__borderlessPanels.empty());
    local->drain();
    EXPECT_EQ(windowsBefore, NSWindow::allWindows().size());

    // One made after pre-shut-down goes with the plug-in object.
    local = NSAutoreleasePool::push();
    new BorderlessPanel(pt(0, 0), sz(40, 40));
    // host.shutdown deletes the pop-up made after pre-shut-down.
    host.shutdown();
    EXPECT_TRUE(BorderlessPanel::__borderlessPanels.empty());
    local->drain();
    EXPECT_EQ(windowsBefore, NSWindow::allWindows().size());
}
