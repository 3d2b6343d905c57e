/*
 * Checks the registry behind core widget handles. It assigns ids, counts the handles on each
 * implementation and maps implementations back to handles. Copies and clones add references to one
 * implementation, while duplicate makes a new one. Lookups from a plugin implementation must not
 * keep a destroyed widget or a reused id alive. Further tests cover the frame adjustment between
 * core and Cocoa views, and the static "last clicked", "last value changed" and "last value
 * changing" pointers that must clear when their widget goes. Valued is a minimal plugin widget
 * with the two value interfaces, used for those statics and for focus on value change.
 */
#include <memory>

#include "framework/Sources/foundation/nuvpluginStrings.h"

#include "tests/windows/WindowsFixture.h"

using testwidgets::Control;
using testwidgets::Dialog;
using testwidgets::Handle;
using nuv::core::Rect;

TEST_F(WindowsTest, IdsAreHandedOutFromTwoAndReusedAtOnce)
{
    // The first handle gets id 2 and the second 4; once a is destroyed its id 2 goes to c straight
    // away.
    auto a = std::make_unique<Handle>(Rect(0, 0, 10, 10));
    Handle b(Rect(0, 0, 10, 10));
    EXPECT_EQ(2, nuv::core::__accessImpl(*a)->getID());
    EXPECT_EQ(4, nuv::core::__accessImpl(b)->getID());
    a.reset();
    Handle c(Rect(0, 0, 10, 10));
    EXPECT_EQ(2, nuv::core::__accessImpl(c)->getID());
}

TEST_F(WindowsTest, NoFreeIdLeavesTheIdAtZero)
{
    // The table is saved so that it can be restored at the end; otherwise later tests would find
    // no free ids.
    unsigned char saved[nuv::plugin::Widget::kIdSlots];
    std::copy(nuv::plugin::Widget::__idTable, nuv::plugin::Widget::__idTable + nuv::plugin::Widget::kIdSlots, saved);
    // Slots 1 through kIdSlots - 2 are marked taken while slot 0 and the last slot keep their
    // saved values, and the new control still receives 0.
    std::fill(nuv::plugin::Widget::__idTable + 1, nuv::plugin::Widget::__idTable + nuv::plugin::Widget::kIdSlots - 1, 1);
    Control* c = new Control(nuv::plugin::Rect(0, 0, 1, 1));
    EXPECT_EQ(0, c->getID());
    delete c;
    std::copy(saved, saved + nuv::plugin::Widget::kIdSlots, nuv::plugin::Widget::__idTable);
}

TEST_F(WindowsTest, HandlesShareCloneAndDuplicate)
{
    auto first = std::make_unique<Handle>(Rect(0, 0, 10, 10));
    NSView* view = first->platformWidget();
    ASSERT_NE(nullptr, view);
    // The copy shares the implementation, so the count is 2 and the two compare equal.
    auto copy = std::make_unique<Handle>(*first);
    EXPECT_EQ(2, count(*first));
    EXPECT_TRUE(*copy == *first);

    // A clone is one more reference to the same implementation, giving 3.
    std::unique_ptr<nuv::core::Widget> clone(first->clone());
    EXPECT_EQ(3, count(*first));
    // duplicate builds a second control with its own implementation and a count of 1, so two
    // controls are now alive.
    std::unique_ptr<nuv::core::Widget> dup(first->duplicate());
    ASSERT_NE(nullptr, dup);
    EXPECT_NE(nuv::core::__accessImpl(*dup), nuv::core::__accessImpl(*first));
    EXPECT_TRUE(*dup != *first);
    EXPECT_EQ(1, count(*dup));
    EXPECT_EQ(2, Control::live);

    clone.reset();
    dup.reset();
    // With the clone, the duplicate and the first handle released, only copy keeps the original
    // control, and its Cocoa view is unchanged.
    first.reset();
    EXPECT_EQ(1, Control::live);
    EXPECT_EQ(view, copy->platformWidget());
    copy.reset();
    EXPECT_EQ(0, Control::live);
    // Once the last handle goes, the registry's map pointer is back to null.
    EXPECT_EQ(nullptr, WidgetRegistry::__map);
}

TEST_F(WindowsTest, EqualityAndEmptyHandles)
{
    Handle e1, e2;
    Handle a(Rect(0, 0, 1, 1)), b(Rect(0, 0, 1, 1));
    Handle a2(a);
    struct Case {
        nuv::core::Widget const& x;
        nuv::core::Widget const& y;
        bool equal;
    } cases[] = {{e1, e2, true}, {e1, a, false}, {a, e1, false}, {a, a2, true}, {a, b, false}};
    for (auto const& c : cases)
        EXPECT_EQ(c.equal, c.x == c.y);
    // An empty handle is harmless.
    EXPECT_TRUE(e1.isEmpty());
    EXPECT_EQ(nuv::core::UnknownWidgetType, e1.type());
    EXPECT_EQ("", e1.text());
    EXPECT_FALSE(e1.enabled());
    e1.setFrame(Rect(1, 2, 3, 4));
    // duplicate of an empty handle gives null, while clone gives another empty handle.
    EXPECT_EQ(nullptr, e1.duplicate());
    std::unique_ptr<nuv::core::Widget> c(e1.clone());
    EXPECT_TRUE(c->isEmpty());
    EXPECT_EQ(nuv::core::ButtonWidgetType, a.type());
}

TEST_F(WindowsTest, PublicTypeCodesFollowTheTable)
{
    // Each pair is internal code, public code: 10, 20 and 180 keep their value, 75 through 160
    // gain ten, and 170 and 5 both give 0.
    int pairs[][2] = {{10, 10}, {20, 20}, {75, 85}, {80, 90}, {90, 100}, {100, 110}, {150, 160}, {160, 170}, {170, 0}, {180, 180}, {5, 0}};
    for (auto const& p : pairs)
        EXPECT_EQ(p[1], nuv::core::Widget::__publicType(p[0])) << p[0];
}

TEST_F(WindowsTest, TheCocoaFrameCarriesTheAdjustment)
{
    // The Cocoa frame is 2 points larger on each side, so core x 10 and width 80 become Cocoa x 8
    // and width 84.
    Handle h(Rect(10, 10, 80, 20));
    NSRect cocoa = h.platformWidget()->frame();
    EXPECT_EQ(8, cocoa.origin.x);
    EXPECT_EQ(84, cocoa.size.width);
    Rect f = h.frame();
    EXPECT_EQ(10, f.origin.x);
    EXPECT_EQ(80, f.size.width);
    // Offsetting by 5 moves the Cocoa x from 8 to 13 and the core x to 15; setWidth(100) gives a
    // Cocoa width of 104.
    h.offset(5, 0);
    EXPECT_EQ(13, h.platformWidget()->frame().origin.x);
    h.setWidth(100);
    EXPECT_EQ(104, h.platformWidget()->frame().size.width);
    EXPECT_EQ(15, h.frame().origin.x);
    // The base widget keeps a text it does not show.
    h.setText("hidden");
    EXPECT_EQ("", h.text());
    EXPECT_FALSE(h.hasFocus());
}

TEST_F(WindowsTest, LookupOfAnOwnedImplementationNeverOutlivesIt)
{
    // This control is owned by the raw pointer and has no handle, so the lookup builds the first
    // one.
    Control* owned = new Control(nuv::plugin::Rect(0, 0, 10, 10));
    std::unique_ptr<nuv::core::Widget> found(nuv::core::Widget::__lookup(owned));
    ASSERT_NE(nullptr, found);
    // After one lookup the count for the control's id is 2, and a second lookup raises it to 3.
    EXPECT_EQ(2, WidgetRegistry::count(owned->getID()));
    std::unique_ptr<nuv::core::Widget> again(nuv::core::Widget::__lookup(owned));
    EXPECT_EQ(3, WidgetRegistry::count(owned->getID()));
    again.reset();
    // The owner deletes its widget while a looked-up handle is still held.
    delete owned;
    // Deleting the owned control empties the handle still held, and the registry map returns to
    // null.
    EXPECT_TRUE(found->isEmpty());
    EXPECT_EQ(nullptr, WidgetRegistry::__map);
    // The id goes to a new widget: the old handle does not answer for it.
    Handle fresh(Rect(0, 0, 10, 10));
    EXPECT_EQ(2, nuv::core::__accessImpl(fresh)->getID());
    EXPECT_TRUE(found->isEmpty());
    // The stale handle does not compare equal to the new widget that reuses id 2, and neither it
    // nor its clone adds or removes references on it.
    EXPECT_FALSE(*found == fresh);
    EXPECT_EQ(1, count(fresh));
    std::unique_ptr<nuv::core::Widget> copy(found->clone());
    found.reset();
    copy.reset();
    EXPECT_EQ(1, count(fresh));
    EXPECT_FALSE(fresh.isEmpty());
}

TEST_F(WindowsTest, LookupOfAnImplementationWithHandlesAddsOneReference)
{
    Handle h(Rect(0, 0, 10, 10));
    // Looking up an implementation that already has a handle adds exactly one reference, and
    // dropping the result takes it away.
    std::unique_ptr<nuv::core::Widget> found(nuv::core::Widget::__lookup(nuv::core::__accessImpl(h)));
    ASSERT_NE(nullptr, found);
    EXPECT_EQ(2, count(h));
    EXPECT_TRUE(*found == h);
    found.reset();
    EXPECT_EQ(1, count(h));
    // A type without a public class gives no handle.
    Control other(nuv::plugin::Rect(0, 0, 1, 1), nuv::plugin::Widget::SliderType);
    EXPECT_EQ(nullptr, nuv::core::Widget::__lookup(&other));
    // A null implementation also gives no handle.
    EXPECT_EQ(nullptr, nuv::core::Widget::__lookup(nullptr));
}

TEST_F(WindowsTest, LastClickedWidgetIsRecordedAfterTheDelayAndForgottenWithTheWidget)
{
    EXPECT_EQ(nullptr, nuv::core::Widget::lastClickedWidget());
    auto h = std::make_unique<Handle>(Rect(0, 0, 40, 20));
    NSControl* view = static_cast<NSControl*>(h->platformWidget());
    // Sends the view's action to its target as a click would; the click is recorded only after the
    // clock moves on 0.002 seconds.
    view->sendAction_to(view->action(), view->target());
    EXPECT_EQ(nullptr, nuv::core::Widget::lastClickedWidget());
    nuvappkit::automation::advanceClock(0.002);
    std::unique_ptr<nuv::core::Widget> last(nuv::core::Widget::lastClickedWidget());
    ASSERT_NE(nullptr, last);
    EXPECT_TRUE(*last == *h);
    last.reset();
    // The handle returned by lastClickedWidget is an extra reference and is released on reset,
    // leaving the count at 1.
    EXPECT_EQ(1, count(*h));
    h.reset();
    // Destroying the widget clears the plugin-level record as well.
    EXPECT_EQ(nullptr, nuv::plugin::ClickWidget::lastClickedWidget());
    // A new widget under the same id is not taken for the one clicked.
    Handle fresh(Rect(0, 0, 40, 20));
    EXPECT_EQ(nullptr, nuv::core::Widget::lastClickedWidget());
}

TEST_F(WindowsTest, AClickPendingWhenTheWidgetGoesRunsNothing)
{
    int runs = 0;
    struct Counter {
        int* n;
        void run() { ++*n; }
    } counter{&runs};
    auto h = std::make_unique<Handle>(Rect(0, 0, 40, 20));
    Control* c = dynamic_cast<Control*>(nuv::core::__accessImpl(*h));
    c->setClickCallback(new nuv::utils::__Callback<Counter>(&counter, &Counter::run));
    NSControl* view = static_cast<NSControl*>(h->platformWidget());
    view->sendAction_to(view->action(), view->target());
    // The handle is destroyed while the delayed click is still pending; advancing the clock 0.01
    // seconds shows the callback never runs.
    h.reset();
    nuvappkit::automation::advanceClock(0.01);
    EXPECT_EQ(0, runs);
}

TEST_F(WindowsTest, ADisabledControlRecordsTheClickAndRunsNothing)
{
    int runs = 0;
    struct Counter {
        int* n;
        nuv::plugin::ClickWidget* w;
        void run()
        {
            ++*n;
            // Calling click from inside the callback does not run it again, so runs stays at 1
            // after the first click.
            w->click();  // no re-entry
        }
    } counter{&runs, nullptr};
    Handle h(Rect(0, 0, 40, 20));
    Control* c = dynamic_cast<Control*>(nuv::core::__accessImpl(h));
    counter.w = c;
    c->setClickCallback(new nuv::utils::__Callback<Counter>(&counter, &Counter::run));
    c->click();
    EXPECT_EQ(1, runs);
    // While disabled, a click is still recorded as the last clicked widget but the callback is not
    // run.
    h.setEnabled(false);
    c->click();
    EXPECT_EQ(1, runs);
    EXPECT_EQ(c, nuv::plugin::ClickWidget::lastClickedWidget());
}

namespace {

// A plugin widget that takes both value interfaces; it gets a Cocoa button as its view, and clone
// returns null.
class Valued : public nuv::plugin::Widget,
               public nuv::plugin::ValueChangedWidget,
               public nuv::plugin::ValueChangingWidget {
public:
    explicit Valued(Type type = TextFieldType) : nuv::plugin::Widget(type, nuv::plugin::Rect(0, 0, 10, 10), "")
    {
        _view = alloc<NSButton>()->initWithFrame(NSMakeRect(0, 0, 10, 10));
    }
    Widget* clone() const override { return nullptr; }
};

}  // namespace

TEST_F(WindowsTest, ValueStaticsRecordTheWidgetAndForgetItWhenItGoes)
{
    int changed = 0;
    struct Counter {
        int* n;
        void run() { ++*n; }
    } counter{&changed};
    auto v = std::make_unique<Valued>();
    v->setValueChangedCallback(new nuv::utils::__Callback<Counter>(&counter, &Counter::run));
    v->setEnabled(false);
    v->valueChanged();  // no enabled test for value changes
    // valueChanging does not run the value-changed callback, so changed stays 1.
    v->valueChanging();
    EXPECT_EQ(1, changed);
    EXPECT_EQ(v.get(), nuv::plugin::ValueChangedWidget::lastValueChangedWidget());
    EXPECT_EQ(v.get(), nuv::plugin::ValueChangingWidget::lastValueChangingWidget());
    // The image-click static is set by hand so the test can show that destroying the widget clears
    // it too.
    nuv::plugin::Widget::_lastImageClickWidget = v.get();
    v.reset();
    EXPECT_EQ(nullptr, nuv::plugin::ValueChangedWidget::lastValueChangedWidget());
    EXPECT_EQ(nullptr, nuv::plugin::ValueChangingWidget::lastValueChangingWidget());
    EXPECT_EQ(nullptr, nuv::plugin::Widget::_lastImageClickWidget);
    // The core accessor gives null as well once the widget is gone.
    EXPECT_EQ(nullptr, nuv::core::Widget::lastValueChangedWidget());
}

TEST_F(WindowsTest, AListLikeViewTakesTheFocusWhenItsValueChanges)
{
    Dialog d(nuv::core::ModalDialogWindowType);
    Valued list(nuv::plugin::Widget::ListViewType);
    d.impl()->window->addWidget(&list);
    // A value change on a list view makes its window key and gives the list focus.
    list.valueChanged();
    EXPECT_TRUE(d.impl()->ns->isKeyWindow());
    EXPECT_TRUE(list.hasFocus());
    // list is a local object destroyed before the dialog, so it is taken out of the window first.
    d.impl()->window->removeWidget(&list);
}

TEST_F(WindowsTest, TooltipsAndFocusGoThroughTheView)
{
    Dialog d(nuv::core::ModalDialogWindowType);
    Handle h(Rect(0, 0, 10, 10));
    // The tooltip is stored on the Cocoa view and reads back the same through the handle and
    // through the view.
    h.setTooltip("Lock");
    EXPECT_EQ("Lock", h.tooltip());
    EXPECT_EQ("Lock", nuv::plugin::nsStringToStdString(h.platformWidget()->toolTip()));
    d.addWidget(h);
    h.focus();
    EXPECT_TRUE(h.hasFocus());
    h.blur();
    EXPECT_FALSE(h.hasFocus());
    h.setVisible(false);
    EXPECT_FALSE(h.visible());
}
