/*
 * Tests the control bar against the host's model. Construction passes the rectangle and the width
 * limits to the host, and visibility changes run the show and hide callbacks. A host resize sizes
 * the content before the resize callback runs, and the width falls back to the host's own size
 * while the host's view is out of its window. Adding or removing a widget a second time changes
 * nothing.
 */
#include "framework/Sources/windows/nuvpluginControlBar.h"
#include "framework/cocoa/x3b1d7e42CocoaView.h"
#include "platform/appkit/NSView.h"
#include "platform/appkit/NSWindow.h"
#include "tests/panels/PanelsFixture.h"

using nuv::plugin::ControlBar;
using paneltest::Counts;
using paneltest::CountingCallback;
using paneltest::Recorder;

TEST_F(PanelsTest, AControlBarIsMadeThroughTheHostAndShownOnItsReport)
{
    ControlBar bar(nuv::plugin::Rect(15, 25, 300, ControlBar::typicalHeight), 100, 600);
    AIControlBarRef hb = bar.platformControlBar();
    ASSERT_TRUE(host::isControlBar(hb));
    EXPECT_FLOAT_EQ(300, hb->size.width);
    // typicalHeight is 32 here.
    EXPECT_FLOAT_EQ(32, hb->size.height);
    EXPECT_FLOAT_EQ(100, hb->minWidth);
    EXPECT_FLOAT_EQ(600, hb->maxWidth);
    EXPECT_EQ(15, hb->position.h);
    EXPECT_EQ(25, hb->position.v);
    EXPECT_EQ(3, bar.content()->windowType());
    // The content view sits inside the host's view.
    EXPECT_EQ(hb->view, bar.content()->platformWindow()->superview());
    EXPECT_DOUBLE_EQ(300, bar.content()->platformWindow()->frame().size.width);

    Counts shown, hidden;
    bar.setShowCallback(new CountingCallback(&shown));
    bar.setHideCallback(new CountingCallback(&hidden));
    EXPECT_FALSE(bar.visible());
    bar.toggleVisibility();
    EXPECT_TRUE(bar.visible());
    EXPECT_TRUE(hb->window->isVisible());
    EXPECT_EQ(1, shown.runs);
    bar.toggleVisibility();
    EXPECT_FALSE(bar.visible());
    EXPECT_EQ(1, hidden.runs);
    // The host's show report and the setVisible(true) that follows bring shown.runs to 2 between
    // them, and the second run recorded 1 in openContexts.
    host.showControlBar(hb);
    bar.setVisible(true);
    EXPECT_EQ(2, shown.runs);
    EXPECT_EQ(1u, shown.openContexts.at(1));
    bar.move(nuv::plugin::Point(40, 50));
    EXPECT_EQ(40, hb->position.h);
}

TEST_F(PanelsTest, AControlBarsContentTakesTheHostsSizeBeforeTheCallback)
{
    ControlBar bar(nuv::plugin::Rect(0, 0, 300, 32), 0, 0);
    AIControlBarRef hb = bar.platformControlBar();
    NSSize inCallback = NSMakeSize(0, 0);
    Counts resized;
    bar.setResizeCallback(
        new CountingCallback(&resized, [&] { inCallback = bar.content()->platformWindow()->frame().size; }));
    ASSERT_TRUE(host.resizeControlBar(hb, 410));
    EXPECT_EQ(1, resized.runs);
    EXPECT_DOUBLE_EQ(410, inCallback.width);
    EXPECT_DOUBLE_EQ(32, inCallback.height);
    EXPECT_DOUBLE_EQ(410, bar.width());
    // The plug-in's own width goes to the host, which reports it the same way.
    bar.setWidth(350);
    EXPECT_FLOAT_EQ(350, hb->size.width);
    EXPECT_DOUBLE_EQ(350, bar.width());
    // setWidth therefore runs the resize callback a second time.
    EXPECT_EQ(2, resized.runs);
}

TEST_F(PanelsTest, AControlBarsWidthWithoutTheHostsView)
{
    ControlBar bar(nuv::plugin::Rect(0, 0, 300, 32), 0, 0);
    AIControlBarRef hb = bar.platformControlBar();
    // The host's view leaves its window: the width is the host's own.
    hb->view->retain();
    hb->view->removeFromSuperview();
    hb->size.width = 123;
    EXPECT_DOUBLE_EQ(123, bar.width());
    hb->window->contentView()->addSubview(hb->view);
    // With the view back, the width comes from it again: 300, not the 123 left in the host's size.
    hb->view->release();
    EXPECT_DOUBLE_EQ(300, bar.width());
}

TEST_F(PanelsTest, AddingAndRemovingAControlBarsWidgetsTwiceChangesNothing)
{
    // Controls outlive the bar they are in.
    Recorder r("r");
    Recorder never("never");
    ControlBar bar(nuv::plugin::Rect(0, 0, 300, 32), 0, 0);
    bar.addWidget(&r);
    // The second add is ignored.
    bar.addWidget(&r);
    EXPECT_EQ(1, bar.widgetList()->size());
    EXPECT_EQ(bar.content()->platformWindow(), r.platformWidget()->superview());
    // Removing a widget that was never added leaves the list alone.
    bar.removeWidget(&never);
    EXPECT_EQ(1, bar.widgetList()->size());
    bar.removeWidget(&r);
    bar.removeWidget(&r);
    EXPECT_TRUE(bar.widgetList()->empty());
    EXPECT_EQ(nullptr, r.platformWidget()->superview());
    // r is left in the bar, so the bar is destroyed with a widget still in it.
    bar.addWidget(&r);
    bar.update();
}
