/*
 * Checks how a dialog's tab order moves keyboard focus. It walks forward and backward with
 * wraparound, skips disabled or hidden controls, and enters from a widget outside the order. It
 * also covers how copied core orders share one list and reference counts, and how the plugin-side
 * order drops destroyed widgets and selects a text field's text. The Three helper builds a shown
 * dialog with three controls and reports focus as a string of letters, so each check compares
 * against a short string such as "A".
 */
#include <memory>

#include "framework/Sources/controls/nuvpluginTabOrder.h"
#include "framework/core/controls/TabOrder.h"
#include "tests/windows/WindowsFixture.h"

using nuv::core::Rect;
using testwidgets::Dialog;
using testwidgets::Handle;

namespace {

// A shown dialog with three controls A, B, C pushed into its tab order.
struct Three {
    // The three frames are stacked at y 10, 40 and 70, each 50 by 20, so no two controls overlap.
    Three() : dialog(nuv::core::ModalDialogWindowType), a(Rect(10, 10, 50, 20)), b(Rect(10, 40, 50, 20)), c(Rect(10, 70, 50, 20))
    {
        // Pushing in the order a, b, c makes the tab sequence A, B, C that every expected string
        // below relies on.
        for (Handle* h : {&a, &b, &c}) {
            dialog.addWidget(*h);
            dialog.tabOrder()->pushBack(*h);
        }
        dialog.show();
    }
    // Appends the letter of every control that reports focus, so "" means nothing is focused and
    // two letters would mean two controls claim focus at once.
    std::string focused() const
    {
        std::string s;
        if (a.hasFocus())
            s += "A";
        if (b.hasFocus())
            s += "B";
        if (c.hasFocus())
            s += "C";
        return s;
    }
    Dialog dialog;
    Handle a, b, c;
};

}  // namespace

TEST_F(WindowsTest, TheTabOrderWalksAndWraps)
{
    Three t;
    nuv::core::TabOrder* order = t.dialog.tabOrder();
    // next picks focusNext or focusPrevious, from is a pointer to the member (a, b or c) the move
    // starts at, and expected is the focus string afterwards.
    struct Step {
        bool next;
        Handle Three::*from;
        const char* expected;
    } steps[] = {
        {true, &Three::c, "A"}, {false, &Three::a, "C"}, {true, &Three::a, "B"}, {false, &Three::b, "A"},
    };
    // Traced: next from C wraps to A, previous from A wraps to C, next from A gives B, previous
    // from B gives A.
    for (Step const& s : steps) {
        if (s.next)
            order->focusNext(t.*s.from);
        else
            order->focusPrevious(t.*s.from);
        EXPECT_EQ(s.expected, t.focused());
    }
}

TEST_F(WindowsTest, TheTabOrderSkipsDisabledAndHiddenWidgets)
{
    // The same checks run once with B disabled and once with B hidden, so both conditions must
    // make B ineligible.
    for (bool hide : {false, true}) {
        Three t;
        if (hide)
            t.b.setVisible(false);
        else
            t.b.setEnabled(false);
        nuv::core::TabOrder* order = t.dialog.tabOrder();
        // From A, next skips B and lands on C; previous from C skips B and lands back on A.
        order->focusNext(t.a);
        EXPECT_EQ("C", t.focused());
        order->focusPrevious(t.c);
        EXPECT_EQ("A", t.focused());
        // Only A eligible: it keeps the focus either way.
        t.c.setEnabled(false);
        order->focusNext(t.a);
        EXPECT_EQ("A", t.focused());
        order->focusPrevious(t.a);
        EXPECT_EQ("A", t.focused());
        // None eligible: nothing moves.
        t.a.setEnabled(false);
        // B is focused directly so the next check can show that focusNext leaves the focus where
        // it is rather than clearing it.
        t.b.focus();
        order->focusNext(t.b);
        EXPECT_EQ("B", t.focused());
    }
}

TEST_F(WindowsTest, AWidgetOutsideTheOrderStartsAtEitherEnd)
{
    Three t;
    Handle outside(Rect(0, 0, 10, 10));
    t.dialog.addWidget(outside);
    // outside belongs to the dialog but not to the order, so next starts at the first entry A and
    // previous at the last entry C.
    t.dialog.tabOrder()->focusNext(outside);
    EXPECT_EQ("A", t.focused());
    t.dialog.tabOrder()->focusPrevious(outside);
    EXPECT_EQ("C", t.focused());
    // An order with no entries does nothing: focus stays on C from the previous step.
    nuv::core::TabOrder empty;
    empty.focusNext(t.a);
    EXPECT_EQ("C", t.focused());
}

TEST_F(WindowsTest, TabOrderHandlesShareOneOrder)
{
    Handle a(Rect(0, 0, 1, 1)), b(Rect(0, 0, 1, 1));
    auto order = std::make_unique<nuv::core::TabOrder>();
    // The copy is taken before anything is pushed, yet the checks below see every push made
    // through order, so both handles share one list.
    nuv::core::TabOrder copy(*order);
    order->pushBack(a);
    // The second push of a and the push of an empty handle are both ignored, which leaves one
    // entry.
    order->pushBack(a);
    order->pushBack(Handle());
    EXPECT_TRUE(copy.hasWidget(a));
    EXPECT_EQ(1u, copy.widgets().size());
    EXPECT_TRUE(copy == *order);
    EXPECT_TRUE(nuv::core::TabOrder() != *order);
    // Pushing b to the front through the copy puts it ahead of a when read through order.
    copy.pushFront(b);
    ASSERT_NE(nullptr, order->front());
    EXPECT_TRUE(*order->front() == b);
    EXPECT_TRUE(*order->back() == a);
    // count(a) reads 2: the test's own handle plus the reference held by the order.
    EXPECT_EQ(2, count(a));

    std::unique_ptr<nuv::core::Widget> popped;
    // popFront hands the front widget to popped and returns true; b's implementation then names no
    // order.
    EXPECT_TRUE(order->popFront(popped));
    EXPECT_TRUE(*popped == b);
    EXPECT_EQ(nullptr, nuv::core::__accessImpl(b)->tabOrder());
    EXPECT_TRUE(*order->front() == a);
    EXPECT_TRUE(order->popBack(popped));
    // Popping an empty order returns false and leaves popped holding a from the previous pop.
    EXPECT_FALSE(order->popBack(popped));
    EXPECT_TRUE(*popped == a);
    EXPECT_EQ(nullptr, order->front());

    // The order's clones keep a widget alive; a widget destroyed in an order leaves it.
    order->pushBack(b);
    // Resetting order destroys only that handle; copy still holds b, so the list keeps its entry
    // and b's count stays 2.
    order.reset();
    EXPECT_EQ(1u, copy.widgets().size());
    EXPECT_EQ(2, count(b));
}

TEST_F(WindowsTest, ADestroyedWidgetLeavesItsImplementationOrder)
{
    nuv::plugin::TabOrder order;
    auto* a = new testwidgets::Control(nuv::plugin::Rect(0, 0, 1, 1));
    auto* b = new testwidgets::Control(nuv::plugin::Rect(0, 0, 1, 1));
    order.pushBack(a);
    order.pushBack(b);
    // A null pointer is not added, so only a and b count.
    order.pushBack(nullptr);
    EXPECT_EQ(2u, order.widgets()->size());
    // A widget names one order: another refuses it until it leaves the first.
    nuv::plugin::TabOrder other;
    // a already names order, so other leaves it out, and a still names order.
    other.pushBack(a);
    EXPECT_FALSE(other.hasWidget(a));
    EXPECT_EQ(&order, a->tabOrder());
    // Deleting a takes it out of order, leaving b at the front.
    delete a;
    EXPECT_EQ(1u, order.widgets()->size());
    EXPECT_EQ(b, order.front());
    order.focusNext(b);  // b has no window: nothing happens
    // Deleting the last widget leaves the order empty.
    delete b;
    EXPECT_TRUE(order.widgets()->empty());
}

TEST_F(WindowsTest, ATextFieldReachedThroughTheOrderGetsItsWholeTextSelected)
{
    std::vector<nuv::plugin::Widget*> selected;
    // The hook takes a plain function, so the lambda cannot capture; a static pointer routes its
    // calls into this test's vector.
    static std::vector<nuv::plugin::Widget*>* sink;
    sink = &selected;
    nuv::plugin::TabOrder::__selectWholeText = [](nuv::plugin::Widget* w) { sink->push_back(w); };
    nuv::plugin::TabOrder order;
    testwidgets::Control field(nuv::plugin::Rect(0, 0, 1, 1), nuv::plugin::Widget::TextFieldType);
    order.pushBack(&field);
    order.focusNext(&field);
    order.focusPrevious(&field);
    // In a one-entry order both moves land on the field, so its text is selected twice.
    EXPECT_EQ((std::vector<nuv::plugin::Widget*>{&field, &field}), selected);
    // The hook is cleared so that later tests do not write through sink into this test's vector
    // after it is gone.
    nuv::plugin::TabOrder::__selectWholeText = nullptr;
}
