/*
 * Checks core Window handles over plugin windows. It covers id numbering, type codes, and equality
 * and reference counts under copy, assignment and destroy. It also covers adding and removing
 * widgets and widget groups, view stacking with boxes, theme drawing in the display list, and
 * visibility and redraw. Group is a WidgetGroup whose member list can shrink after a set number of
 * reads, to test a group that changes while it is walked.
 */
#include <memory>

#include "framework/core/controls/WidgetGroup.h"
#include "tests/windows/WindowsFixture.h"

using nuv::core::Rect;
using testwidgets::Control;
using testwidgets::Dialog;
using testwidgets::Handle;

namespace {

class Group : public nuv::core::WidgetGroup {
public:
    std::vector<nuv::core::Widget*> members;
    // Shrinks the list once the walk has read it this many times.
    int shrinkAfter = -1;
    // Mutable because widgets() is const but still counts each read.
    mutable int reads = 0;
    std::vector<nuv::core::Widget*> widgets() const override
    {
        ++reads;
        // Once the read limit has passed, only the first member is returned.
        if (shrinkAfter >= 0 && reads > shrinkAfter)
            return std::vector<nuv::core::Widget*>(members.begin(), members.begin() + 1);
        return members;
    }
};

}  // namespace

TEST_F(WindowsTest, WindowIdsTypesAndEquality)
{
    // Type 50 still makes a non-empty window, but windowType reports 0 for it.
    Dialog a(nuv::core::ModalDialogWindowType), b(nuv::core::PanelWindowType), odd(nuv::core::WindowType(50));
    Dialog a2(a), e1, e2;
    // Ids are consecutive: b's is a's plus one, and the copy a2 shares a's id.
    EXPECT_EQ(a.container()->idNum() + 1, b.container()->idNum());
    EXPECT_EQ(a.container()->idNum(), a2.container()->idNum());
    EXPECT_EQ(nuv::core::ModalDialogWindowType, a.windowType());
    EXPECT_EQ(2, a.container()->type);
    EXPECT_EQ(0, odd.windowType());
    EXPECT_FALSE(odd.isEmpty());
    EXPECT_TRUE(e1 == e2);
    EXPECT_TRUE(a == a2);
    EXPECT_TRUE(a != b);
    EXPECT_TRUE(a != e1);
    EXPECT_EQ(1.0, a.scalingFactor());
    // Even an empty window reports a scaling factor of 1.0, but it has no tab order.
    EXPECT_EQ(1.0, e1.scalingFactor());
    EXPECT_EQ(nullptr, e1.tabOrder());
    EXPECT_NE(nullptr, a.tabOrder());
}

TEST_F(WindowsTest, AssignmentThroughTheBaseCountsLikeACopy)
{
    using Registry = nuv::core::__IntWindowData::Registry;
    Dialog a(nuv::core::ModalDialogWindowType), b(nuv::core::ModalDialogWindowType);
    unsigned int aID = a.container()->idNum(), bID = b.container()->idNum();
    nuv::core::Window& w = a;
    // Self-assignment through the base reference leaves a's count at 1.
    w = w;
    EXPECT_EQ(1, Registry::count(aID));
    // After assigning b, a names b's window: a's old window has count 0, b's has 2, and only one
    // window implementation is alive.
    w = b;
    EXPECT_TRUE(a == b);
    EXPECT_EQ(0, Registry::count(aID));
    EXPECT_EQ(2, Registry::count(bID));
    EXPECT_EQ(1, testwidgets::WindowImpl::live);
    // Assigning an empty dialog empties a and drops b's count back to 1.
    w = Dialog();
    EXPECT_TRUE(a.isEmpty());
    EXPECT_EQ(1, Registry::count(bID));
}

TEST_F(WindowsTest, AWindowHoldsItsWidgetsOnceAndKeepsThemAlive)
{
    auto dialog = std::make_unique<Dialog>(nuv::core::ModalDialogWindowType);
    auto button = std::make_unique<Handle>(Rect(10, 10, 80, 20));
    auto owned = std::make_unique<Handle>(*button);
    Handle& copy = *owned;
    EXPECT_TRUE(dialog->addWidget(*button));
    // Adding the same handle again, a copy of the same control or an empty handle is refused, so
    // the window holds one entry.
    EXPECT_FALSE(dialog->addWidget(*button));
    EXPECT_FALSE(dialog->addWidget(copy));
    EXPECT_FALSE(dialog->addWidget(Handle()));
    std::unique_ptr<std::vector<nuv::core::Widget*>> held(dialog->widgets());
    EXPECT_EQ(1u, held->size());
    EXPECT_EQ(dialog.get(), button->window());
    // The view joined the content view and took the dialog font.
    NSControl* view = static_cast<NSControl*>(button->platformWidget());
    // The view was placed in the dialog's content view and given a 12-point font.
    EXPECT_EQ(dialog->impl()->content, view->superview());
    EXPECT_EQ(12, view->font()->pointSize());

    Handle never(Rect(0, 0, 1, 1));
    // Removing a widget never added returns false; removing through a copy works because it shares
    // the implementation.
    EXPECT_FALSE(dialog->removeWidget(never));
    EXPECT_TRUE(dialog->removeWidget(copy));
    EXPECT_EQ(nullptr, button->window());
    EXPECT_EQ(nullptr, view->superview());
    held.reset(dialog->widgets());
    EXPECT_TRUE(held->empty());

    // The application lets go of its handles; the window's clone keeps the control.
    EXPECT_TRUE(dialog->addWidget(*button));
    button.reset();
    owned.reset();
    // Two controls are alive: the button's, kept by the window's clone, and never's.
    EXPECT_EQ(2, Control::live);
    dialog.reset();
    // Destroying the dialog releases its clone, and only never's control remains.
    EXPECT_EQ(1, Control::live);
}

TEST_F(WindowsTest, PanelWidgetsTakeThePanelFont)
{
    Dialog panel(nuv::core::PanelWindowType);
    Handle h(Rect(0, 0, 10, 10));
    EXPECT_TRUE(panel.addWidget(h));
    // A panel gives its widgets a 10-point font, while a window of type 50 leaves the font
    // unchanged.
    EXPECT_EQ(10, static_cast<NSControl*>(h.platformWidget())->font()->pointSize());
    Dialog other(nuv::core::WindowType(50));
    Handle h2(Rect(0, 0, 10, 10));
    double before = static_cast<NSControl*>(h2.platformWidget())->font()->pointSize();
    EXPECT_TRUE(other.addWidget(h2));
    EXPECT_EQ(before, static_cast<NSControl*>(h2.platformWidget())->font()->pointSize());
}

TEST_F(WindowsTest, DestroyEmptiesEveryCopy)
{
    Dialog a(nuv::core::ModalDialogWindowType);
    auto b = std::make_unique<Dialog>(a);
    Handle h(Rect(0, 0, 10, 10));
    EXPECT_TRUE(a.addWidget(h));
    // Destroying through the copy b also empties a, since they share one window implementation.
    b->destroy();
    EXPECT_EQ(0, testwidgets::WindowImpl::live);
    for (Dialog const* d : {&a, b.get()}) {
        EXPECT_TRUE(d->isEmpty());
        std::unique_ptr<std::vector<nuv::core::Widget*>> held(d->widgets());
        EXPECT_TRUE(held->empty());
        EXPECT_EQ(nullptr, d->tabOrder());
    }
    EXPECT_EQ(0, a.windowType());
    // A destroyed window reports type 0 and refuses new widgets.
    EXPECT_FALSE(a.addWidget(h));
    b.reset();
    // h's count is back to 1 because the window's clone was released.
    EXPECT_EQ(1, count(h));
}

TEST_F(WindowsTest, WidgetGroupsAreAddedUntilARefusal)
{
    Dialog d(nuv::core::ModalDialogWindowType);
    Group empty;
    EXPECT_TRUE(d.addWidgetGroup(empty));
    Handle a(Rect(0, 0, 1, 1)), b(Rect(0, 0, 1, 1)), c(Rect(0, 0, 1, 1));
    EXPECT_TRUE(d.addWidget(b));
    Group g;
    // b is already in the dialog, so the walk adds a and then stops at the first refused entry,
    // the null or b; c is never reached and the call returns false.
    g.members = {&a, nullptr, &b, &c};
    EXPECT_FALSE(d.addWidgetGroup(g));
    std::unique_ptr<std::vector<nuv::core::Widget*>> held(d.widgets());
    EXPECT_EQ(2u, held->size());
    EXPECT_EQ(&d, a.window());
    EXPECT_EQ(nullptr, c.window());
    Group some;
    some.members = {&a, &b};
    // Removing the group of a and b returns true and leaves the dialog empty.
    EXPECT_TRUE(d.removeWidgetGroup(some));
    held.reset(d.widgets());
    EXPECT_TRUE(held->empty());
    Dialog e;
    // An empty dialog refuses any group.
    EXPECT_FALSE(e.addWidgetGroup(some));
}

TEST_F(WindowsTest, AGroupThatShrinksDuringTheWalkIsRefusedWithoutAnException)
{
    Dialog d(nuv::core::ModalDialogWindowType);
    Handle a(Rect(0, 0, 1, 1)), b(Rect(0, 0, 1, 1)), c(Rect(0, 0, 1, 1));
    Group g;
    g.members = {&a, &b, &c};
    // After two reads widgets() returns only a, so the list shrinks while it is being walked; the
    // call returns false with a added and b not.
    g.shrinkAfter = 2;
    bool answer = true;
    EXPECT_NO_THROW(answer = d.addWidgetGroup(g));
    EXPECT_FALSE(answer);
    EXPECT_EQ(&d, a.window());
    EXPECT_EQ(nullptr, b.window());
}

TEST_F(WindowsTest, ABoxLiesBeneathTheOtherViews)
{
    Dialog d(nuv::core::ModalDialogWindowType);
    nuv::plugin::Window* window = d.impl()->window;
    Control* label = new Control(nuv::plugin::Rect(0, 0, 10, 10), nuv::plugin::Widget::LabelType);
    Control* button = new Control(nuv::plugin::Rect(0, 0, 10, 10));
    Control* box = new Control(nuv::plugin::Rect(0, 0, 100, 100), nuv::plugin::Widget::BoxType);
    Control* box2 = new Control(nuv::plugin::Rect(0, 0, 100, 100), nuv::plugin::Widget::BoxType);
    window->addWidget(label);
    window->addWidget(button);
    window->addWidget(box);
    std::vector<nuv::plugin::Widget*> order(window->widgetList()->begin(), window->widgetList()->end());
    // A box is placed first both in the widget list and among the subviews, even though it was
    // added last.
    EXPECT_EQ((std::vector<nuv::plugin::Widget*>{box, label, button}), order);
    std::vector<NSView*> const& views = d.impl()->content->subviewList();
    EXPECT_EQ((std::vector<NSView*>{box->platformWidget(), label->platformWidget(), button->platformWidget()}), views);
    // A second box goes after the first without moving it.
    window->addWidget(box2);
    order.assign(window->widgetList()->begin(), window->widgetList()->end());
    // A second box goes after the first box and before the other widgets.
    EXPECT_EQ((std::vector<nuv::plugin::Widget*>{box, box2, label, button}), order);
    // The same widget twice: one entry, its view on top.
    window->addWidget(label);
    EXPECT_EQ(4u, window->widgetList()->size());
    // Adding label again keeps four entries but moves its view to the top of the subviews.
    EXPECT_EQ(label->platformWidget(), d.impl()->content->subviewList().back());
    // Removing a widget that is not in the list still takes its view out.
    Control* stray = new Control(nuv::plugin::Rect(0, 0, 10, 10));
    // stray's view sits in the content and it names the window, but it never entered the widget
    // list.
    d.impl()->content->addSubview(stray->platformWidget());
    stray->__setWindow(window);
    window->removeWidget(stray);
    EXPECT_EQ(nullptr, stray->platformWidget()->superview());
    EXPECT_EQ(nullptr, stray->window());
    for (nuv::plugin::Widget* w : {(nuv::plugin::Widget*)label, (nuv::plugin::Widget*)button, (nuv::plugin::Widget*)box,
                                   (nuv::plugin::Widget*)box2, (nuv::plugin::Widget*)stray}) {
        // Each widget is removed before it is deleted.
        window->removeWidget(w);
        delete w;
    }
    EXPECT_TRUE(window->widgetList()->empty());
}

TEST_F(WindowsTest, TheContentFillsInTheThemeColourInTheDisplayList)
{
    for (bool dark : {false, true}) {
        host::setUIThemeDark(dark);
        Dialog d(nuv::core::ModalDialogWindowType);
        Handle h(Rect(10, 10, 80, 20));
        d.addWidget(h);
        d.show();
        EXPECT_TRUE(d.visible());
        d.impl()->ns->display();
        nuvappkit::DisplayList const& list = d.impl()->ns->displayList();
        nuv::plugin::Color theme = nuv::plugin::Illustrator::instance()->uiThemeColor(
            nuv::plugin::Illustrator::PanelThemeWindow, nuv::plugin::Illustrator::BackgroundThemeComponent);
        bool sawContent = false, sawFill = false, sawButton = false;
        // Marks when the content view begins and when the button begins; each fill colour seen
        // between them sets sawFill, so the last such fill must match the theme's red component.
        for (nuvappkit::DisplayItem const& item : list) {
            if (item.kind == nuvappkit::DisplayItem::BeginView && item.name == "x3b1d7e42CocoaView")
                sawContent = true;
            if (item.kind == nuvappkit::DisplayItem::BeginView && item.name == "NSButton")
                sawButton = sawContent;
            if (sawContent && !sawButton && item.kind == nuvappkit::DisplayItem::FillColor)
                sawFill = std::abs(item.color.r - theme.r) < 1e-6;
        }
        EXPECT_TRUE(sawContent) << nuvappkit::describeDisplayList(list);
        EXPECT_TRUE(sawFill) << nuvappkit::describeDisplayList(list);
        EXPECT_TRUE(sawButton);
    }
    // Puts back the light setting.
    host::setUIThemeDark(false);
}

TEST_F(WindowsTest, AClickOnTheContentBringsItsWindowToTheFront)
{
    Dialog a(nuv::core::ModalDialogWindowType), b(nuv::core::ModalDialogWindowType);
    a.show();
    b.show();
    EXPECT_TRUE(b.impl()->ns->isKeyWindow());
    // Clicking inside a's content makes a the key window and puts it first among the ordered
    // windows, ahead of b.
    nuvappkit::automation::clickAt(a.impl()->ns, NSMakePoint(150, 100));
    EXPECT_TRUE(a.impl()->ns->isKeyWindow());
    EXPECT_EQ(a.impl()->ns, NSWindow::orderedWindows().front());
}

TEST_F(WindowsTest, AWidgetOutlivingItsWindowNamesNoWindow)
{
    Handle h(Rect(0, 0, 10, 10));
    {
        Dialog d(nuv::core::ModalDialogWindowType);
        d.addWidget(h);
        EXPECT_EQ(&d, h.window());
    }
    // Once the dialog is destroyed at the end of the block, h names no window and holds only its
    // own reference.
    EXPECT_EQ(nullptr, h.window());
    EXPECT_EQ(1, count(h));
}

TEST_F(WindowsTest, TheWindowThemesRedrawsAndTellsItsVisibility)
{
    Dialog d(nuv::core::PanelWindowType);
    nuv::plugin::Window* window = d.impl()->window;
    // A panel reports window type 1 and is not visible until shown.
    EXPECT_EQ(1, window->windowType());
    EXPECT_FALSE(window->visible());
    EXPECT_FALSE(d.visible());
    Handle h(Rect(0, 0, 10, 10));
    d.addWidget(h);
    d.show();
    EXPECT_TRUE(window->visible());
    NSView* view = h.platformWidget();
    d.impl()->ns->display();
    // Display clears the view's redraw flag; adjustBrightness and update each mark it for redraw
    // again.
    EXPECT_FALSE(view->needsDisplay());
    window->adjustBrightness();
    EXPECT_TRUE(view->needsDisplay());
    d.impl()->ns->display();
    d.update();
    EXPECT_TRUE(view->needsDisplay());
    EXPECT_EQ(300, window->frame().size.width);
    // A content view outside any window is not visible.
    x3b1d7e42CocoaView* loose = static_cast<x3b1d7e42CocoaView*>(alloc<x3b1d7e42CocoaView>()->initWithFrame(NSMakeRect(0, 0, 5, 5)));
    // A plugin window around a content view that belongs to no Cocoa window is not visible and has
    // type 0.
    nuv::plugin::Window alone(loose);
    EXPECT_FALSE(alone.visible());
    EXPECT_EQ(0, alone.windowType());
    loose->release();
}

TEST_F(WindowsTest, ABorderedContentViewFramesItselfByTheme)
{
    for (bool dark : {false, true}) {
        host::setUIThemeDark(dark);
        NSWindow* ns = alloc<NSWindow>()->initWithContentRect_styleMask_backing_defer(NSMakeRect(0, 0, 50, 40), 0, 2, false);
        // The window is not released when closed, so the release at the end balances the alloc.
        ns->setReleasedWhenClosed(false);
        x3b1d7e42CocoaViewBordered* view =
            static_cast<x3b1d7e42CocoaViewBordered*>(alloc<x3b1d7e42CocoaViewBordered>()->initWithFrame(NSMakeRect(0, 0, 50, 40)));
        ns->setContentView(view);
        view->release();
        ns->orderFront(nullptr);
        ns->display();
        // The border is expected to be black in dark mode and the dark grey's white component in
        // light mode.
        double expected = dark ? 0.0 : NSColor::darkGrayColor()->whiteComponent();
        bool framed = false;
        nuvappkit::Rgba colour = {-1, -1, -1, -1};
        for (nuvappkit::DisplayItem const& item : ns->displayList()) {
            // Remembers the latest stroke or fill colour so that each frame rectangle can be
            // checked against the colour set just before it.
            if (item.kind == nuvappkit::DisplayItem::StrokeColor || item.kind == nuvappkit::DisplayItem::FillColor)
                colour = item.color;
            if (item.kind == nuvappkit::DisplayItem::FrameRect) {
                framed = true;
                EXPECT_NEAR(expected, colour.r, 1e-6) << dark;
            }
        }
        EXPECT_TRUE(framed) << nuvappkit::describeDisplayList(ns->displayList());
        ns->close();
        ns->release();
    }
    host::setUIThemeDark(false);
}

TEST_F(WindowsTest, CoreWidgetsAreRecognisedByTheirViews)
{
    Handle h(Rect(0, 0, 10, 10));
    // Null is not a core widget, a plain button view is not one either, and the content view class
    // is.
    EXPECT_FALSE(nuv::core::Widget::isCoreWidget(nullptr));
    // A plain button is not one of the framework's control classes until its class is known.
    EXPECT_FALSE(nuv::core::Widget::isCoreWidget(h.platformWidget()));
    x3b1d7e42CocoaView* content = static_cast<x3b1d7e42CocoaView*>(alloc<x3b1d7e42CocoaView>()->initWithFrame(NSMakeRect(0, 0, 5, 5)));
    EXPECT_TRUE(nuv::core::Widget::isCoreWidget(content));
    content->release();
}
