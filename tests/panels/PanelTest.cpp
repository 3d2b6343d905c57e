/*
 * Tests the public Panel handle and its implementation against the simulated host. It covers
 * creation with icons and cascading positions, maximum size from the resizable flags, and show,
 * hide and resize callbacks that the host reports inside one open context. It also covers frame
 * and title after the host loses the panel, and handle lifetime. Handles share one implementation.
 * The last handle going, destroy() or reassignment removes the host panel and its
 * __panelToIDNumMap entry and lets go of any control still added. makePanel builds a 240×300
 * panel, and content returns the view that controls go into.
 */
#include <memory>

#include "framework/Sources/windows/nuvpluginPanel.h"
#include "framework/core/windows/Panel.h"
#include "framework/cocoa/x3b1d7e42CocoaView.h"
#include "platform/appkit/NSView.h"
#include "platform/appkit/NSWindow.h"
#include "tests/panels/PanelsFixture.h"

using nuv::core::ImageIDs;
using nuv::core::Panel;
using nuv::core::Size;
using paneltest::Counts;
using paneltest::CountingCallback;

namespace {

Panel makePanel(std::string const& title = "Layers", bool w = false, bool h = false, ImageIDs ids = ImageIDs())
{
    return Panel(title, Size(240, 300), w, h, ids);
}

// The view the implementation's window places controls in. Its superview is the host panel's view.
NSView* content(Panel const& p) { return nuv::core::__accessImpl(p)->implWindow()->platformWindow(); }

}  // namespace

TEST_F(PanelsTest, APanelIsMadeThroughTheHostWithTheDefaultIconAndCascades)
{
    AIPoint before = nuv::plugin::Panel::__cascade;
    Panel first = makePanel("First");
    Panel second("Second", Size(200, 100), false, false, ImageIDs(7, 8));
    AIPanelRef a = first.platformPanel();
    ASSERT_TRUE(host::isPanel(a));
    EXPECT_EQ("First", a->identifier);
    EXPECT_EQ("First", first.title());
    // With default ImageIDs both icons take the same default value. ImageIDs(7, 8) sets the light
    // and dark icons separately.
    EXPECT_EQ(1, a->stateCount);
    EXPECT_EQ(2501, a->lightIcon);
    EXPECT_EQ(2501, a->darkIcon);
    EXPECT_EQ(7, second.platformPanel()->lightIcon);
    EXPECT_EQ(8, second.platformPanel()->darkIcon);
    EXPECT_FLOAT_EQ(240, a->sizeGiven.width);
    EXPECT_EQ(a, nuv::core::__accessImpl(first)->platformPanel());
    // Each panel goes 30 further than the one before, from (200, 200) on: (230, 230), (260, 260).
    EXPECT_EQ(before.h + 30, a->position.h);
    EXPECT_EQ(before.v + 30, a->position.v);
    EXPECT_EQ(before.h + 60, second.platformPanel()->position.h);
    // Exact frames are checked only when the cascade starts at (200, 200), since earlier panels in
    // the run move it on.
    if (before.h == 200 && before.v == 200) {
        EXPECT_EQ(nuv::core::Rect(230, 230, 240, 300), first.frame());
        EXPECT_EQ(nuv::core::Rect(260, 260, 200, 100), second.frame());
    }
    // The content fills the host's view; controls take the panel type.
    EXPECT_EQ(a->view, content(first)->superview());
    EXPECT_EQ(1, nuv::core::__accessImpl(first)->implWindow()->windowType());
    EXPECT_EQ(nuv::core::PanelWindowType, first.windowType());
    EXPECT_EQ(240.0, Panel::typicalWidth);
    first.setTitle("Renamed");
    EXPECT_EQ("Renamed", a->title);
    EXPECT_EQ("Renamed", first.title());
}

TEST_F(PanelsTest, TheMaximumSizeFollowsTheResizableFlags)
{
    struct Case {
        bool w, h;
        float maxW, maxH;
        bool resizable;
    } cases[] = {
        {false, false, 240, 300, false},
        {true, false, 6000, 300, true},
        {false, true, 240, 3000, true},
        {true, true, 6000, 3000, true},
    };
    for (Case const& c : cases) {
        Panel p = makePanel("P", c.w, c.h);
        SCOPED_TRACE(std::to_string(c.w) + " " + std::to_string(c.h));
        EXPECT_FLOAT_EQ(c.maxW, p.platformPanel()->maximumSize.width);
        EXPECT_FLOAT_EQ(c.maxH, p.platformPanel()->maximumSize.height);
        EXPECT_EQ(c.resizable, p.platformPanel()->resizable);
        EXPECT_EQ(c.w, nuv::core::__accessImpl(p)->resizableWidth());
        EXPECT_EQ(c.h, nuv::core::__accessImpl(p)->resizableHeight());
    }
}

TEST_F(PanelsTest, ShowingAndHidingRunTheCallbacksOnTheHostsReportInsideAContext)
{
    Panel p = makePanel();
    AIPanelRef hp = p.platformPanel();
    // Each callback run records how many host contexts were open. Every one must be exactly 1, and
    // none may be left open at the end.
    Counts shown, hidden;
    p.setShowCallback(CountingCallback(&shown));
    p.setHideCallback(CountingCallback(&hidden));
    ASSERT_NE(nullptr, p.showCallback());
    EXPECT_FALSE(p.visible());

    p.show();
    EXPECT_TRUE(p.visible());
    EXPECT_TRUE(hp->window->isVisible());
    EXPECT_EQ(1, shown.runs);

    // The panel asks the host twice; the host reports one change.
    p.hide();
    EXPECT_EQ(2, hp->hideRequests);
    EXPECT_EQ(1, hidden.runs);
    EXPECT_FALSE(p.visible());
    EXPECT_FALSE(hp->window->isVisible());

    nuv::core::__accessImpl(p)->toggleVisibility();
    EXPECT_TRUE(p.visible());
    nuv::core::__accessImpl(p)->toggleVisibility();
    EXPECT_FALSE(p.visible());
    // So far shown has run 3 times (show, toggle, setVisible) and hidden 2 times. The host's own
    // hide and show bring these to 3 and 4.
    p.setVisible(true);

    // The user's own actions report the same way.
    host.hidePanel(hp);
    host.showPanel(hp);
    EXPECT_EQ(4, shown.runs);
    EXPECT_EQ(3, hidden.runs);
    for (std::size_t open : shown.openContexts)
        EXPECT_EQ(1u, open);
    for (std::size_t open : hidden.openContexts)
        EXPECT_EQ(1u, open);
    EXPECT_EQ(0u, host::openContexts());
}

TEST_F(PanelsTest, AResizeFitsTheContentBeforeTheCallbackAndKeepsTheSize)
{
    Panel p = makePanel("P", true, true);
    AIPanelRef hp = p.platformPanel();
    p.show();
    NSSize inCallback = NSMakeSize(0, 0);
    Counts resized;
    // Captures the content size during the callback, to check that fitting happens before the
    // callback runs.
    p.setResizeCallback(CountingCallback(&resized, [&] { inCallback = content(p)->frame().size; }));
    // The host asks for 320×7000. The content is fitted to 320×3000, the maximum height, and the
    // frame keeps that size.
    ASSERT_TRUE(host.resizePanel(hp, AISize{320, 7000}));
    EXPECT_EQ(1, resized.runs);
    EXPECT_EQ(1u, resized.openContexts.at(0));
    EXPECT_DOUBLE_EQ(320, inCallback.width);
    EXPECT_DOUBLE_EQ(3000, inCallback.height);  // kept within the maximum
    EXPECT_EQ(nuv::core::Rect(hp->position.h, hp->position.v, 320, 3000), p.frame());

    // The panel's own setters go to the host, which reports them the same way.
    p.setSize(Size(250, 200));
    EXPECT_FLOAT_EQ(250, hp->size.width);
    EXPECT_EQ(2, resized.runs);
    // setHeight keeps the width set before it, giving 250×180.
    p.setHeight(180);
    EXPECT_EQ(nuv::core::Rect(hp->position.h, hp->position.v, 250, 180), p.frame());
    p.setFrame(nuv::core::Rect(40, 50, 260, 190));
    EXPECT_EQ(40, hp->position.h);
    EXPECT_EQ(nuv::core::Rect(40, 50, 260, 190), p.frame());
    // A panel with neither axis resizable refuses a host resize. The temporary panel is made and
    // released within this statement.
    EXPECT_FALSE(host.resizePanel(makePanel("Fixed").platformPanel(), AISize{10, 10}));
}

TEST_F(PanelsTest, WithoutTheHostsViewTheFrameIsTheStoredSizeAndTheTitleEmpty)
{
    Panel p = makePanel();
    p.setSize(Size(210, 120));
    // The host loses the panel behind the framework's back: it answers errors from now on.
    host::panels_model::destroyPanel(p.platformPanel());
    // With no host view, the frame falls back to the size last set, at origin (0, 0).
    EXPECT_EQ(nuv::core::Rect(0, 0, 210, 120), p.frame());
    EXPECT_EQ("", p.title());
    EXPECT_FALSE(p.visible());
    // A default handle has no implementation: its frame and title are empty, it has no host panel,
    // and adding a control fails.
    Panel empty;
    EXPECT_EQ(nuv::core::Rect(), empty.frame());
    EXPECT_EQ("", empty.title());
    EXPECT_EQ(nullptr, empty.platformPanel());
    EXPECT_FALSE(empty.addWidget(paneltest::RecorderHandle("r")));
}

TEST_F(PanelsTest, TheLastHandleTakesThePanelAwayAndTheImplementationFindsItsHandles)
{
    std::unique_ptr<Panel> one(new Panel(makePanel()));
    nuv::plugin::Panel* impl = nuv::core::__accessImpl(*one);
    AIPanelRef hp = one->platformPanel();
    std::unique_ptr<Panel> two(new Panel(*one));
    // A third handle built from the implementation compares equal to the first. The ID map holds
    // one entry however many handles share impl.
    std::unique_ptr<Panel> made(nuv::core::__accessCtor(impl));
    EXPECT_TRUE(*made == *one);
    EXPECT_EQ(1u, nuv::core::__panelToIDNumMap.count(impl));

    one.reset();
    made.reset();
    EXPECT_TRUE(host::isPanel(hp));
    EXPECT_EQ(1u, nuv::core::__panelToIDNumMap.count(impl));
    two.reset();
    // The host panel and the map entry go only with the last of the three handles.
    EXPECT_FALSE(host::isPanel(hp));
    EXPECT_EQ(0u, nuv::core::__panelToIDNumMap.count(impl));
    EXPECT_TRUE(nuv::plugin::Panel::__panels.empty());

    // An implementation no public constructor registered gives an empty handle.
    nuv::plugin::Panel loose("Loose", nuv::plugin::Size(100, 100), false, false, nuv::plugin::PanelImageIDs());
    // The implementation was made directly, not through a public constructor, and wrapping it
    // gives an empty handle.
    Panel none(&loose);
    EXPECT_TRUE(none.isEmpty());
}

TEST_F(PanelsTest, DestroyEmptiesEveryCopyAndAssignmentLetsGo)
{
    Panel p = makePanel();
    Panel copy = p;
    AIPanelRef hp = p.platformPanel();
    nuv::plugin::Panel* impl = nuv::core::__accessImpl(p);
    // destroy() empties every handle that shares the implementation, not only the one it is called
    // on. show() on an emptied copy does nothing.
    p.destroy();
    EXPECT_TRUE(p.isEmpty());
    EXPECT_TRUE(copy.isEmpty());
    EXPECT_FALSE(host::isPanel(hp));
    EXPECT_EQ(0u, nuv::core::__panelToIDNumMap.count(impl));
    copy.show();
    EXPECT_FALSE(copy.visible());

    Panel a = makePanel("A");
    AIPanelRef ha = a.platformPanel();
    nuv::plugin::Panel* aImpl = nuv::core::__accessImpl(a);
    // Assigning over A's last handle removes A from the host and from the map.
    a = makePanel("B");
    EXPECT_FALSE(host::isPanel(ha));
    EXPECT_EQ(0u, nuv::core::__panelToIDNumMap.count(aImpl));
    EXPECT_EQ("B", a.title());
}

TEST_F(PanelsTest, AssignmentThroughTheWindowBaseHoldsTheAssignedPanel)
{
    std::unique_ptr<Panel> a(new Panel(makePanel("A"))), b(new Panel(makePanel("B")));
    paneltest::RecorderHandle r("r");
    ASSERT_TRUE(a->addWidget(r));
    AIPanelRef ha = a->platformPanel(), hb = b->platformPanel();
    nuv::plugin::Panel* aImpl = nuv::core::__accessImpl(*a);
    nuv::core::Window& w = *a;

    // Self-assignment through the base reference leaves A in place.
    w = w;
    EXPECT_EQ("A", a->title());
    EXPECT_TRUE(host::isPanel(ha));

    // a was A's last handle: A goes, letting go of its control first.
    w = *b;
    EXPECT_TRUE(*a == *b);
    EXPECT_EQ("B", a->title());
    EXPECT_FALSE(host::isPanel(ha));
    EXPECT_EQ(0u, nuv::core::__panelToIDNumMap.count(aImpl));
    EXPECT_EQ(nullptr, nuv::core::__accessImpl(r)->window());

    // a holds B as a copy would.
    b.reset();
    EXPECT_TRUE(host::isPanel(hb));
    Panel none;
    // a was B's last handle, so assigning an empty handle removes B from the host.
    w = none;
    EXPECT_TRUE(a->isEmpty());
    EXPECT_FALSE(host::isPanel(hb));
}

TEST_F(PanelsTest, ControlsGoIntoTheContentAndOutAgain)
{
    Panel p = makePanel();
    paneltest::RecorderHandle r("r");
    ASSERT_TRUE(p.addWidget(r));
    // Adding the same control a second time fails.
    EXPECT_FALSE(p.addWidget(r));
    NSView* view = nuv::core::__accessImpl(r)->platformWidget();
    EXPECT_EQ(content(p), view->superview());
    EXPECT_EQ(1, nuv::core::__accessImpl(p)->widgetList()->size());
    EXPECT_TRUE(p.removeWidget(r));
    EXPECT_EQ(nullptr, view->superview());
    EXPECT_TRUE(nuv::core::__accessImpl(p)->widgetList()->empty());
    // A control still in the panel when it goes is let go first.
    EXPECT_TRUE(p.addWidget(r));
    p.destroy();
    EXPECT_EQ(nullptr, nuv::core::__accessImpl(r)->window());
}
