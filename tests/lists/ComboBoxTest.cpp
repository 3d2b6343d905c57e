// The combo box: geometry, free text, the factories, typing and picking, Tab through a tab order,
// copies and the Tab monitor's life.
#include <memory>

#include "framework/Sources/controls/nuvpluginComboBox.h"
#include "framework/cocoa/x3b1d7e42CocoaComboBox.h"
#include "framework/core/controls/ComboBox.h"
#include "framework/core/controls/TabOrder.h"
#include "framework/core/controls/TextField.h"
#include "platform/appkit/NSComboBox.h"
#include "platform/appkit/NSString.h"
#include "platform/appkit/NSTextView.h"
#include "tests/dialogs/DialogsFixture.h"
#include "tests/lists/PlainWindow.h"

using nuv::core::ComboBox;
using nuv::core::ListEntry;
using nuv::core::Point;

namespace {

// Adds nothing to DialogsTest, so these tests share its setup, CountingCallback included.
class ComboBoxTest : public DialogsTest {};

// Yields null when the platform widget is not an NSComboBox.
NSComboBox* control(ComboBox const& c) { return dynamic_cast<NSComboBox*>(c.platformWidget()); }

// Three entries with the same user data; the third has the value "-", which the box keeps as an
// ordinary item.
std::vector<ListEntry> ab(void* data = nullptr)
{
    return {ListEntry("a", "A", data, true), ListEntry("b", "B", data, true), ListEntry("s", "-", data, true)};
}

TEST_F(ComboBoxTest, FramesItemsAndFreeText)
{
    // The core frame keeps the width that was asked for and a height of 21, while the platform
    // frame checked below is 103 wide.
    ComboBox c(Point(10, 20), 100, ab(), 0);
    EXPECT_EQ(nuv::core::ComboBoxWidgetType, c.type());
    EXPECT_EQ(nuv::core::Rect(10, 20, 100, 21), c.frame());
    NSRect r = c.platformWidget()->frame();
    EXPECT_EQ(10, r.origin.x);
    EXPECT_EQ(20, r.origin.y);
    EXPECT_EQ(103, r.size.width);
    EXPECT_EQ(21, r.size.height);
    ASSERT_EQ(3, control(c)->numberOfItems());
    EXPECT_STREQ("-", static_cast<NSString*>(control(c)->itemObjectValueAtIndex(2))->UTF8String());

    EXPECT_EQ("A", c.currentValue());
    // Free text not in the list is accepted and shown, but the index and the ID stay on entry 0;
    // update keeps the text.
    EXPECT_TRUE(c.setCurrentValue("zzz"));
    EXPECT_EQ("zzz", c.currentValue());
    EXPECT_EQ(0, c.currentIndex());
    EXPECT_EQ("a", c.currentID());
    c.update();
    EXPECT_EQ("zzz", c.currentValue());
    // Index 3 lies past the three entries and "q" is no entry's ID, so both setters refuse.
    EXPECT_FALSE(c.setCurrentIndex(3));
    EXPECT_FALSE(c.setCurrentID("q"));
    EXPECT_TRUE(c.setCurrentID("b"));
    EXPECT_EQ("B", c.currentValue());

    // A default box has no entries, so every setter fails and every query gives a neutral answer.
    ComboBox empty;
    EXPECT_FALSE(empty.setCurrentValue("x"));
    EXPECT_EQ(-1, empty.currentIndex());
    EXPECT_EQ(0, empty.alignment());
    EXPECT_EQ(nullptr, empty.entries());
    EXPECT_EQ(nullptr, empty.duplicate());
}

TEST_F(ComboBoxTest, FactoriesByValueAndByID)
{
    // byID picks which factory is used; wanted is a value for one and an ID for the other; index
    // and text are what the box shows afterwards.
    struct Case {
        bool byID;
        std::vector<ListEntry> entries;
        const char* wanted;
        int index;
        const char* text;
    } cases[] = {
        {false, ab(), "B", 1, "B"},
        {false, ab(), "zzz", -1, "zzz"},
        {false, {}, "zzz", -1, "zzz"},
        {false, {ListEntry(), ListEntry("b", "B", nullptr, true)}, "B", 0, "B"},
        {true, ab(), "b", 1, "B"},
        {true, ab(), "nope", -1, ""},
    };
    for (auto const& c : cases) {
        // A value that matches no entry stays as free text with index -1, while an unknown ID
        // leaves the text empty. A leading empty entry is not stored, so "B" lands at index 0.
        ComboBox box = c.byID ? ComboBox::ComboBoxWithID(Point(0, 0), 80, c.entries, c.wanted)
                              : ComboBox::ComboBoxWithValue(Point(0, 0), 80, c.entries, c.wanted);
        EXPECT_EQ(c.index, box.currentIndex()) << c.wanted;
        EXPECT_EQ(c.text, box.currentValue()) << c.wanted;
    }
}

TEST_F(ComboBoxTest, TypingKeepsTheSelectionAndPickingRunsTheCallbackOnce)
{
    PlainWindow w(2);
    ComboBox c(Point(10, 10), 100, ab(), 0);
    Counts changed, changing;
    c.setValueChangedCallback(CountingCallback(&changed));
    c.setValueChangingCallback(CountingCallback(&changing));
    w.add(c);
    w.makeKey();
    // Typing "B" runs the changing callback once and keeps index 0, even though the text now
    // equals entry b's value.
    ASSERT_TRUE(ak::typeInto(control(c), "B"));
    EXPECT_TRUE(c.hasFocus());
    EXPECT_EQ(1, changing.runs);
    EXPECT_EQ(0, c.currentIndex());
    EXPECT_EQ("B", c.currentValue());

    // Picking item 1 runs the changed callback once and moves the index, the ID and the text
    // together.
    EXPECT_TRUE(ak::pickComboBoxItem(control(c), 1));
    EXPECT_EQ(1, changed.runs);
    EXPECT_EQ(1, c.currentIndex());
    EXPECT_EQ("b", c.currentID());
    EXPECT_EQ("B", c.currentValue());
    // currentEntry returns a new entry that the caller deletes.
    std::unique_ptr<ListEntry> current(c.currentEntry());
    ASSERT_NE(nullptr, current);
    EXPECT_EQ("b", current->entryID());
    w.remove(c);
}

TEST_F(ComboBoxTest, TabMovesThroughTheTabOrderAndIsSwallowed)
{
    PlainWindow w(2);
    nuv::core::TextField before(Point(10, 40), "", 80.0), after(Point(10, 70), "", 80.0);
    ComboBox c(Point(10, 10), 100, ab(), 0);
    ComboBox loose(Point(10, 100), 100, ab(), 0);
    // loose is in the window but not in the tab order.
    for (nuv::core::Widget* x : std::vector<nuv::core::Widget*>{&before, &c, &after, &loose})
        w.add(*x);
    nuv::core::TabOrder order;
    order.pushBack(before);
    order.pushBack(c);
    order.pushBack(after);
    w.makeKey();

    c.focus();
    ASSERT_TRUE(c.hasFocus());
    // The count taken while c is being edited is the reference for the check on loose below.
    NSUInteger monitors = ak::monitorCount();
    // Tab moves focus to the next widget in the order, and the box keeps its value "A".
    ak::typeKey("\t");
    EXPECT_TRUE(after.hasFocus());
    EXPECT_EQ("A", c.currentValue());
    c.focus();
    // This key moves focus the other way through the order, from c to before, and the pointer to
    // the box that the key event was for is null afterwards.
    ak::typeKey("\x19");
    EXPECT_TRUE(before.hasFocus());
    EXPECT_EQ(nullptr, nuv::plugin::__comboForKeyEvent);

    // Outside a tab order the key passes on to the field editor.
    loose.focus();
    ASSERT_TRUE(loose.hasFocus());
    // The count while loose is being edited matches the count while c was edited, so the monitors
    // do not pile up from one box to the next.
    EXPECT_EQ(monitors, ak::monitorCount());
    ak::typeKey("\t");
    EXPECT_FALSE(loose.hasFocus());
    // After focus leaves loose, no key-press monitor remains.
    EXPECT_EQ(nullptr, x3b1d7e42CocoaComboBox::__keypressMonitor());
    for (nuv::core::Widget* x : std::vector<nuv::core::Widget*>{&before, &c, &after, &loose})
        w.remove(*x);
}

TEST_F(ComboBoxTest, FreeTextSurvivesJoiningAWindowAndCopiesDropUserData)
{
    PlainWindow w(1);
    int data = 0;
    ComboBox c(Point(0, 0), 100, ab(&data), 1);
    // Free text set before the box joins a window is still there after it joins.
    EXPECT_TRUE(c.setCurrentValue("zzz"));
    c.setBold(true);
    c.setAlignment(ComboBox::CenterAlignment);
    w.add(c);
    EXPECT_EQ("zzz", c.currentValue());

    struct Case {
        int set;
        int get;
    } alignments[] = {{10, 10}, {20, 20}, {30, 30}, {25, 10}};
    for (auto const& a : alignments) {
        c.setAlignment(ComboBox::Alignment(a.set));
        EXPECT_EQ(a.get, c.alignment()) << a.set;
    }

    void* found = nullptr;
    // Index 1 is current, so the user data found is entry b's, the address of data.
    EXPECT_TRUE(c.currentUserData(found));
    EXPECT_EQ(&data, found);
    // The duplicate keeps the free text, but not the bold, and its entries have no user data, so
    // selecting one yields null.
    std::unique_ptr<ComboBox> copy(c.duplicate());
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ("zzz", copy->currentValue());
    EXPECT_FALSE(copy->bold());
    ASSERT_EQ(3u, copy->entries()->size());
    for (ListEntry* e : *copy->entries())
        EXPECT_EQ(nullptr, e->userData());
    w.add(*copy);
    EXPECT_EQ("zzz", copy->currentValue());
    EXPECT_TRUE(copy->setCurrentIndex(1));
    EXPECT_TRUE(copy->currentUserData(found));
    EXPECT_EQ(nullptr, found);
    w.remove(*copy);

    ListEntry out;
    // popEntry takes the last entry, "s"; removeEntry then takes "a" and leaves one item in c,
    // while the duplicate keeps its own three.
    EXPECT_TRUE(c.popEntry(out));
    EXPECT_EQ("s", out.entryID());
    EXPECT_TRUE(c.removeEntry("a", out));
    EXPECT_EQ(1, control(c)->numberOfItems());
    EXPECT_EQ(3, control(*copy)->numberOfItems());
    w.remove(c);
}

TEST_F(ComboBoxTest, TheMonitorGoesWithABoxDestroyedWhileEdited)
{
    PlainWindow w(2);
    NSUInteger monitors = ak::monitorCount();
    {
        ComboBox c(Point(0, 0), 100, ab(), 0);
        w.add(c);
        w.makeKey();
        c.focus();
        ASSERT_TRUE(c.hasFocus());
        // Focusing the box adds one monitor while it is being edited.
        EXPECT_EQ(monitors + 1, ak::monitorCount());
        w.remove(c);
    }
    // Destroying the box while it was being edited removes its monitor and clears the key-event
    // pointer, so the Tab typed afterwards reaches no box.
    EXPECT_EQ(monitors, ak::monitorCount());
    EXPECT_EQ(nullptr, nuv::plugin::__comboForKeyEvent);
    ak::typeKey("\t");
}

}  // namespace

namespace {

TEST_F(ComboBoxTest, AssignmentAndPopsReleaseAndTakeTheirOwnRecords)
{
    // kept is a caller's handle to a record that target is built from.
    ListEntry kept("k", "K", nullptr, true);
    ComboBox source(Point(0, 0), 100, ab(), 1);
    {
        ComboBox target(Point(0, 0), 100, {kept, ListEntry("a", "A2", nullptr, true), ListEntry("a", "A3", nullptr, true)},
                        0);
        ListEntry out;
        // Repeated IDs: the pop takes the last entry's own record.
        ASSERT_TRUE(target.popEntry(out));
        EXPECT_EQ("A3", out.value());
        // Resetting out drops its handle to the popped record before update rebuilds the items.
        out = ListEntry();
        target.update();
        EXPECT_EQ(2, control(target)->numberOfItems());
        // The assignment drops target's last handle to its own box, which releases that box's
        // records; kept, a separate handle, still reads "K", and source keeps all three items.
        target = source;  // target was the last handle of its box
        EXPECT_EQ(source, target);
        EXPECT_EQ(3u, target.entries()->size());
    }
    EXPECT_EQ("K", kept.value());
    EXPECT_EQ(3, control(source)->numberOfItems());
}

}  // namespace
