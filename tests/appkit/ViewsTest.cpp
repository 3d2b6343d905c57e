/*
 * Checks view geometry and event routing: hit testing and point conversion across a flipped
 * parent, subview order, tracking-area pointer events, first-responder changes and clicks into an
 * inactive window. FlippedView is a plain view whose isFlipped answers true, so its children's y
 * is measured down from its top. Probe views append "name:event" lines to a log the test owns.
 */
#include "platform/appkit/NSTrackingArea.h"
#include "tests/appkit/WindowFixture.h"

namespace {

class FlippedView : public NSView {
public:
    static const char* className() { return "FlippedView"; }
    bool isFlipped() const override { return true; }
};

class Views : public WindowFixture {};

TEST_F(Views, HitTestFindsTheDeepestVisibleViewRespectingFlippedViews)
{
    NSWindow* w = makeWindow(NSMakeRect(100, 100, 200, 100));
    NSView* content = w->contentView();
    FlippedView* box = add<FlippedView>(content, NSMakeRect(10, 10, 100, 50));
    NSView* top = add<NSView>(box, NSMakeRect(0, 0, 20, 10));      // top-left of a flipped box
    NSView* cover = add<NSView>(content, NSMakeRect(150, 0, 50, 100));
    NSView* under = add<NSView>(content, NSMakeRect(140, 0, 30, 30));  // added later: in front of cover

    // box spans y 10..60 in the content view and is flipped, so top fills y 50..60. (15,55) lies 5
    // right and 5 down from box's top-left, inside top, while (15,15) is 45 down, inside box only.
    EXPECT_EQ(top, content->hitTest(NSMakePoint(15, 55)));
    EXPECT_EQ(box, content->hitTest(NSMakePoint(15, 15)));
    // (160,10) lies in both cover and under, and under was added later, so it is hit first.
    // (160,50) is above under, and (250,10) is outside the 200-wide content.
    EXPECT_EQ(under, content->hitTest(NSMakePoint(160, 10)));
    EXPECT_EQ(cover, content->hitTest(NSMakePoint(160, 50)));
    EXPECT_EQ(nullptr, content->hitTest(NSMakePoint(250, 10)));

    top->setHidden(true);
    EXPECT_EQ(box, content->hitTest(NSMakePoint(15, 55)));
    box->setHidden(true);
    // With both hidden, the point falls through to content, and top counts as hidden through its
    // ancestor.
    EXPECT_EQ(content, content->hitTest(NSMakePoint(15, 55)));
    EXPECT_TRUE(top->isHiddenOrHasHiddenAncestor());

    // Coordinates: an unflipped child of a flipped view has its origin at its lower-left corner.
    EXPECT_TRUE(NSEqualPoints(NSMakePoint(10, 50), top->convertPoint_toView(NSMakePoint(0, 0), nullptr)));
    EXPECT_TRUE(NSEqualRects(NSMakeRect(10, 50, 20, 10), top->convertRect_toView(top->bounds(), nullptr)));
    // (15,55) in the window maps back to (5,5) inside top, matching the hit test above.
    EXPECT_TRUE(NSEqualPoints(NSMakePoint(5, 5), top->convertPoint_fromView(NSMakePoint(15, 55), nullptr)));
    EXPECT_TRUE(NSEqualPoints(NSMakePoint(100, 100), w->convertBaseToScreen(NSMakePoint(0, 0))));
}

TEST_F(Views, AddingAnExistingSubviewMovesItToTheFront)
{
    NSWindow* w = makeWindow(NSMakeRect(0, 0, 100, 100));
    NSView* a = add<NSView>(w->contentView(), NSMakeRect(0, 0, 10, 10));
    add<FlippedView>(w->contentView(), NSMakeRect(0, 0, 10, 10));
    EXPECT_EQ((std::vector<std::string>{"NSView", "(anonymous namespace)::FlippedView"}), ak::subviewOrder(w->contentView()));
    // Re-adding a moves it to the end of the list, which is the front, and its retain count stays
    // 1.
    w->contentView()->addSubview(a);
    EXPECT_EQ((std::vector<std::string>{"(anonymous namespace)::FlippedView", "NSView"}), ak::subviewOrder(w->contentView()));
    EXPECT_EQ(a, w->contentView()->subviewList().back());
    EXPECT_EQ(1u, a->retainCount());
}

TEST_F(Views, PointerMovesProduceEnteredMovedAndExited)
{
    std::vector<std::string> log;
    NSWindow* w = makeWindow(NSMakeRect(0, 0, 200, 200));
    w->makeKeyAndOrderFront(nullptr);
    Probe* p = add<Probe>(w->contentView(), NSMakeRect(50, 50, 100, 100));
    p->log = &log;
    p->name = "p";
    NSTrackingArea* area = alloc<NSTrackingArea>()->initWithRect_options_owner_userInfo(
        NSMakeRect(0, 0, 50, 50), NSTrackingMouseEnteredAndExited | NSTrackingMouseMoved | NSTrackingActiveInActiveApp, p,
        nullptr);
    p->addTrackingArea(area);
    area->release();

    ak::mouseMoved(w, NSMakePoint(10, 10));   // outside
    ak::mouseMoved(w, NSMakePoint(60, 60));   // into the area (view point 10,10)
    ak::mouseMoved(w, NSMakePoint(70, 70));
    ak::mouseMoved(w, NSMakePoint(120, 120)); // in the view, out of the area
    // The view spans 50..150, so the area covers window points 50..100. (10,10) is outside the
    // view, and (120,120) is view point 70,70, outside the area.
    EXPECT_EQ((std::vector<std::string>{"p:entered", "p:moved", "p:exited"}), log);

    // Active-in-active-app areas are quiet while the application is inactive.
    log.clear();
    ak::deactivateApp();
    ak::mouseMoved(w, NSMakePoint(60, 60));
    EXPECT_TRUE(log.empty());
    ak::activateApp();
    ak::mouseMoved(w, NSMakePoint(61, 61));
    // The pointer was already inside on reactivation, so the first move afterwards reports
    // "entered".
    EXPECT_EQ((std::vector<std::string>{"p:entered"}), log);

    p->removeTrackingArea(area);
    EXPECT_EQ(0u, p->trackingAreaList().size());
}

TEST_F(Views, FirstResponderChangesResignBeforeBecomeAndCanBeRefused)
{
    std::vector<std::string> log;
    NSWindow* w = makeWindow(NSMakeRect(0, 0, 200, 200));
    Probe* a = add<Probe>(w->contentView(), NSMakeRect(0, 0, 50, 50));
    Probe* b = add<Probe>(w->contentView(), NSMakeRect(60, 0, 50, 50));
    a->log = b->log = &log;
    a->name = "a";
    b->name = "b";
    a->accepts = b->accepts = true;

    EXPECT_TRUE(w->makeFirstResponder(a));
    EXPECT_TRUE(w->makeFirstResponder(b));
    EXPECT_EQ(b, w->firstResponder());
    b->refuseResign = true;
    // When b refuses to resign, "b:refuse" is logged, the call returns false and b stays. Passing
    // null later makes the window itself first responder.
    EXPECT_FALSE(w->makeFirstResponder(a));
    EXPECT_EQ(b, w->firstResponder());
    b->refuseResign = false;
    EXPECT_TRUE(w->makeFirstResponder(nullptr));
    EXPECT_EQ(w, w->firstResponder());
    EXPECT_EQ((std::vector<std::string>{"a:become", "a:resign", "b:become", "b:refuse", "b:resign"}), log);

    // A first responder that leaves the window stops being it.
    w->makeFirstResponder(a);
    a->removeFromSuperview();
    EXPECT_EQ(w, w->firstResponder());
}

TEST_F(Views, ClickInAnInactiveWindowReachesOnlyViewsAcceptingFirstMouse)
{
    std::vector<std::string> log;
    NSWindow* w1 = makeWindow(NSMakeRect(0, 0, 100, 100));
    NSWindow* w2 = makeWindow(NSMakeRect(200, 0, 100, 100));
    Probe* p = add<Probe>(w2->contentView(), NSMakeRect(0, 0, 100, 100));
    p->log = &log;
    p->name = "p";
    w2->orderFront(nullptr);
    w1->makeKeyAndOrderFront(nullptr);

    // The first click only makes w2 key and reaches no view, since p does not accept first mouse.
    // The second click, now in the key window, delivers down and up.
    ak::clickAt(w2, NSMakePoint(10, 10));
    EXPECT_TRUE(w2->isKeyWindow());
    EXPECT_TRUE(log.empty());
    ak::clickAt(w2, NSMakePoint(10, 10));
    EXPECT_EQ((std::vector<std::string>{"p:down", "p:up"}), log);

    log.clear();
    w1->makeKeyAndOrderFront(nullptr);
    p->firstMouse = true;
    // With firstMouse set, a click into the again-inactive w2 reaches p at once.
    ak::clickAt(w2, NSMakePoint(10, 10));
    EXPECT_EQ((std::vector<std::string>{"p:down", "p:up"}), log);
}

}  // namespace
