/*
 * Tests the floating dialog. Its window exists only while it is shown and is released on hide, and
 * closing it from the title bar or hiding it schedules the close callback a short time later.
 * Widgets are detached at each hide and put back at each show, a resize keeps the window's centre,
 * and showing focuses the first enabled text field and runs the focus callback. The helpers
 * compare sizes field by field and find a rectangle's centre.
 */
#include <memory>

#include "framework/Sources/controls/nuvpluginTextField.h"
#include "framework/Sources/windows/nuvpluginFloatingDialog.h"
#include "framework/cocoa/x3b1d7e42CocoaView.h"
#include "platform/appkit/NSColor.h"
#include "platform/appkit/NSWindow.h"
#include "platform/system/CGWindowLevel.h"
#include "tests/panels/PanelsFixture.h"

using nuv::plugin::FloatingDialog;
using paneltest::Counts;
using paneltest::CountingCallback;
using paneltest::Recorder;

namespace {

nuv::plugin::Size size(double w, double h) { return nuv::plugin::Size(w, h); }

bool same(nuv::plugin::Size const& a, nuv::plugin::Size const& b) { return a.width == b.width && a.height == b.height; }

NSPoint centre(NSRect r) { return NSMakePoint(r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2); }

}  // namespace

TEST_F(PanelsTest, AFloatingDialogIsShownUntilTheUserClosesItOrItIsHidden)
{
    FloatingDialog d("Tools", size(200, 100));
    Counts closed;
    // The callback checks that the dialog already reports hidden when it runs.
    d.setCloseCallback(new CountingCallback(&closed, [&] { EXPECT_FALSE(d.visible()); }));
    EXPECT_FALSE(d.visible());
    // No platform window exists before the first show.
    EXPECT_EQ(nullptr, d.platformFloatingDialog());

    d.show();
    ASSERT_TRUE(d.visible());
    NSWindow* w = d.platformFloatingDialog();
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->isKeyWindow());
    EXPECT_EQ(CGWindowLevelForKey(kCGFloatingWindowLevelKey), w->level());
    EXPECT_EQ(NSFloatingWindowLevel, w->level());
    EXPECT_TRUE(w->hidesOnDeactivate());
    EXPECT_EQ(4, d.content()->windowType());
    EXPECT_EQ("Tools", d.title());

    // The user closes it: the callback runs once, 0.01 s later, not during the close.
    ak::closeFromTitleBar(w);
    EXPECT_FALSE(d.visible());
    EXPECT_EQ(0, closed.runs);
    // At 0.005 s the delay has not passed; by 0.025 s it has.
    ak::advanceClock(0.005);
    EXPECT_EQ(0, closed.runs);
    ak::advanceClock(0.02);
    EXPECT_EQ(1, closed.runs);
    EXPECT_EQ(1u, closed.openContexts.at(0));

    d.show();
    EXPECT_TRUE(d.visible());
    // Hiding a shown dialog schedules the callback as a user's close does.
    d.hide();
    EXPECT_FALSE(d.visible());
    ak::advanceClock(0.02);
    EXPECT_EQ(2, closed.runs);
    // A second hide on a dialog already hidden schedules nothing.
    d.hide();
    ak::advanceClock(0.02);
    EXPECT_EQ(2, closed.runs);
}

TEST_F(PanelsTest, AFloatingDialogLeavesNoWindowBehind)
{
    std::size_t before = NSWindow::allWindows().size();
    // Notifications about the window hold it until their pool goes.
    NSAutoreleasePool* local = NSAutoreleasePool::push();
    {
        FloatingDialog d("One", size(100, 80));
        d.show();
        // A second show brings the same window to the front.
        NSWindow* w = d.platformFloatingDialog();
        d.show();
        EXPECT_EQ(w, d.platformFloatingDialog());
        EXPECT_EQ(before + 1, NSWindow::allWindows().size());
        d.hide();
        // Draining while d still lives shows that hide releases the window instead of keeping it
        // for the next show.
        local->drain();
        EXPECT_EQ(before, NSWindow::allWindows().size());
        local = NSAutoreleasePool::push();
        d.show();
    }
    // Deleted while shown: the window is taken down with it and later key changes reach nothing.
    local->drain();
    EXPECT_EQ(before, NSWindow::allWindows().size());
    // After the deletion, showing another dialog runs only its own focus callback, once.
    FloatingDialog other("Two", size(100, 80));
    Counts focus;
    other.setFocusCallback(new CountingCallback(&focus));
    other.show();
    EXPECT_EQ(1, focus.runs);
}

TEST_F(PanelsTest, AFloatingDialogsControlsComeBackAtEveryShowing)
{
    FloatingDialog d("Tools", size(200, 100));
    Recorder hidden("hidden");
    d.addWidget(&hidden);
    d.addWidget(&hidden);
    EXPECT_EQ(1, d.widgetList()->size());
    d.show();
    EXPECT_EQ(d.content(), hidden.window());
    Recorder shown("shown");
    d.addWidget(&shown);
    EXPECT_EQ(d.content(), shown.window());
    d.hide();
    // Hiding detaches each widget, which is left with no window and no superview.
    EXPECT_EQ(nullptr, shown.window());
    EXPECT_EQ(nullptr, shown.platformWidget()->superview());
    d.show();
    EXPECT_EQ(d.content(), shown.window());
    EXPECT_EQ(d.content()->platformWindow(), shown.platformWidget()->superview());
    d.removeWidget(&shown);
    EXPECT_EQ(nullptr, shown.window());
    d.hide();
    d.show();
    // A removed widget is not put back by later showings; only hidden remains in the list.
    EXPECT_EQ(nullptr, shown.window());
    EXPECT_EQ(1, d.widgetList()->size());
    d.hide();
}

TEST_F(PanelsTest, AFloatingDialogsSizeAndTitle)
{
    FloatingDialog d("Tools", size(200, 100));
    EXPECT_TRUE(same(size(200, 100), d.size()));
    d.setSize(size(220, 120));
    EXPECT_TRUE(same(size(220, 120), d.size()));
    d.show();
    NSWindow* w = d.platformFloatingDialog();
    // The frame adds 22 to the content height: 120 + 22 = 142.
    EXPECT_DOUBLE_EQ(120 + 22, w->frame().size.height);
    EXPECT_TRUE(same(size(220, 120), d.size()));
    NSPoint before = centre(w->frame());
    // Resizing a shown dialog keeps the window's centre where it was.
    d.setSize(size(300, 160));
    EXPECT_DOUBLE_EQ(before.x, centre(w->frame()).x);
    EXPECT_DOUBLE_EQ(before.y, centre(w->frame()).y);
    EXPECT_TRUE(same(size(300, 160), d.size()));
    EXPECT_DOUBLE_EQ(300, d.content()->platformWindow()->frame().size.width);
    EXPECT_DOUBLE_EQ(160, d.content()->platformWindow()->frame().size.height);
    d.setTitle("Renamed");
    EXPECT_EQ(std::string("Renamed"), w->title()->UTF8String());
    d.hide();
    // The title and size survive the hide.
    EXPECT_EQ("Renamed", d.title());
    EXPECT_TRUE(same(size(300, 160), d.size()));
}

TEST_F(PanelsTest, TheFirstEnabledTextFieldIsFocusedAndKeyChangesRunTheCallbacks)
{
    FloatingDialog d("Find", size(300, 120));
    nuv::plugin::TextField disabled(nuv::plugin::Point(10, 10), 100, "");
    nuv::plugin::TextField first(nuv::plugin::Point(10, 40), 100, "");
    nuv::plugin::TextField second(nuv::plugin::Point(10, 70), 100, "");
    // The disabled field is first in the list, so focus has to pass it over to reach first.
    disabled.setEnabled(false);
    d.addWidget(&disabled);
    d.addWidget(&first);
    d.addWidget(&second);
    Counts focus, blur;
    d.setFocusCallback(new CountingCallback(&focus));
    d.setBlurCallback(new CountingCallback(&blur));
    d.show();
    EXPECT_TRUE(first.hasFocus());
    EXPECT_FALSE(second.hasFocus());
    EXPECT_FALSE(disabled.hasFocus());
    EXPECT_EQ(1, focus.runs);
    EXPECT_EQ(1u, focus.openContexts.at(0));

    FloatingDialog other("Other", size(100, 80));
    // Another dialog taking key status runs d's blur callback, and showing d again runs the focus
    // callback a second time.
    other.show();
    EXPECT_EQ(1, blur.runs);
    d.show();
    EXPECT_EQ(2, focus.runs);
    other.hide();
    d.hide();
}
