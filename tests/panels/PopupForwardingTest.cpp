/*
 * Checks that events on the controls copied into a borderless pop-up reach the source panel's
 * controls. The source callback must run the expected number of times, both sides must end in the
 * same state, and the pop-up's visibility and key status must follow each row's expectation. A
 * table test builds one source control per row, fills a fresh pop-up from the panel, acts on the
 * copy and checks both sides. Further tests cover drawing a hidden panel's custom widget off
 * screen, and callbacks that delete the panel, the pop-up or its opening label while forwarding is
 * still under way. The Forwarding fixture holds the state that every callback and check reads: a
 * run counter, a string written by the callbacks, a flag for taking key status, and a second
 * window.
 */
#include <functional>
#include <string>
#include <vector>

#include "framework/Sources/controls/nuvpluginButton.h"
#include "framework/Sources/controls/nuvpluginCheckbox.h"
#include "framework/Sources/controls/nuvpluginColorWell.h"
#include "framework/Sources/controls/nuvpluginComboBox.h"
#include "framework/Sources/controls/nuvpluginCustomWidget.h"
#include "framework/Sources/controls/nuvpluginLabel.h"
#include "framework/Sources/controls/nuvpluginPopupMenu.h"
#include "framework/Sources/controls/nuvpluginRadioButton.h"
#include "framework/Sources/controls/nuvpluginSlider.h"
#include "framework/Sources/controls/nuvpluginStepper.h"
#include "framework/Sources/controls/nuvpluginTextField.h"
#include "framework/Sources/controls/nuvpluginTextView.h"
#include "framework/Sources/lists/nuvpluginColumnEntryData.h"
#include "framework/Sources/lists/nuvpluginColumnView.h"
#include "framework/Sources/lists/nuvpluginEntryData.h"
#include "framework/Sources/lists/nuvpluginHierColumnView.h"
#include "framework/Sources/lists/nuvpluginHierarchicalView.h"
#include "framework/Sources/lists/nuvpluginTreeColumnEntryData.h"
#include "framework/Sources/lists/nuvpluginListView.h"
#include "framework/Sources/lists/nuvpluginTreeEntryData.h"
#include "framework/Sources/paint/nuvpluginArtColor.h"
#include "framework/cocoa/x3b1d7e42CocoaBorderlessPanel.h"
#include "framework/cocoa/x3b1d7e42CocoaView.h"
#include "platform/appkit/NSScrollView.h"
#include "platform/appkit/NSTableView.h"
#include "platform/appkit/NSWindow.h"
#include "tests/panels/Elsewhere.h"
#include "tests/panels/PopupFixture.h"

using nuv::plugin::BorderlessPanel;
using nuv::plugin::Point;
using nuv::plugin::Rect;
using nuv::plugin::Size;
namespace np = nuv::plugin;
using paneltest::Elsewhere;

namespace {

// Adapts a std::function to the framework's Callback interface. clone builds a new Fn around a
// copy of the stored function, so a cloned callback runs the same closure and reaches the same
// captured objects.
class Fn : public nuv::utils::Callback {
public:
    explicit Fn(std::function<void()> f) : _f(f) {}
    void execute() const override { _f(); }
    Fn* clone() const override { return new Fn(_f); }

private:
    std::function<void()> _f;
};

// Builds n entries with ids "r0" to "r(n-1)", display names "Row 0" onward and their index as
// value. With rows(3), index 1 is named "Row 1", which the combo box row expects as its copy's
// current value.
np::ListView::EntryList rows(int n)
{
    np::ListView::EntryList list;
    for (int i = 0; i < n; ++i)
        list.push_back(new np::EntryData<int>("r" + std::to_string(i), "Row " + std::to_string(i), i));
    return list;
}

// Tree entry whose id and name are both id, with value 0 and no children.
np::TreeEntryData<int>* node(std::string const& id)
{
    return new np::TreeEntryData<int>(id, id, 0);
}

// Links the two entries in both directions: the child's parent pointer and the parent's children
// list. parent() lookups and walks down children then agree.
void adopt(np::BaseTreeEntryData* parent, np::BaseTreeEntryData* child)
{
    child->__parent = parent;
    parent->children.push_back(child);
}

// Two top-level entries, each with a child of the same id: only the id path tells them apart.
np::HierarchicalView::EntryList twoBranches()
{
    np::HierarchicalView::EntryList top;
    top.push_back(node("a"));
    top.push_back(node("b"));
    // Both children are named "leaf"; the click rows pick the second branch's leaf and expect
    // "b/leaf", so a match on the leaf's id alone would not be enough.
    adopt(top[0], node("leaf"));
    adopt(top[1], node("leaf"));
    return top;
}

np::TreeColumnEntryData* columnNode(std::string const& id)
{
    // Column tree entry whose first column shows id and whose second shows "2"; the remaining
    // constructor arguments are fixed literals.
    return new np::TreeColumnEntryData(id, {id, "2"}, {}, true, false, {});
}

// The column tree's twin of twoBranches().
np::HierColumnView::EntryList twoColumnBranches()
{
    np::HierColumnView::EntryList top;
    top.push_back(columnNode("a"));
    top.push_back(columnNode("b"));
    // Gives each top entry its own "leaf" child, setting both the parent pointer and the children
    // list as adopt does for plain tree entries.
    for (np::BaseTreeColumnEntryData* parent : top) {
        np::BaseTreeColumnEntryData* leaf = columnNode("leaf");
        leaf->__parent = parent;
        parent->children.push_back(leaf);
    }
    return top;
}

// Three column entries, "c0" to "c2", each with the columns "x" and "y"; the column image-click
// row clicks the third one in column 1 and expects "c2/1".
np::ColumnView::EntryList columnRows()
{
    np::ColumnView::EntryList list;
    for (int i = 0; i < 3; ++i)
        list.push_back(new np::ColumnEntryData("c" + std::to_string(i), {"x", "y"}, {}, true, {}));
    return list;
}

}  // namespace

// Adds the state the forwarding callbacks share to PopupTest. Callbacks capture this and read
// runs, steal and seen through it at run time, so each table row or loop case resets them before
// acting. other is a separate window that can take key status away from the pop-up.
class Forwarding : public PopupTest {
protected:
    // A callback for a panel control: counts its runs, may take key status away from the pop-up,
    // and runs extra checks from inside.
    nuv::utils::Callback* counting(std::function<void()> also = nullptr)
    {
        // also is captured by value, and steal is read only when the callback runs, not when it is
        // made; the table loop sets steal just before acting on the copy.
        return new Fn([this, also] {
            ++runs;
            // When steal is set, key status moves away during the callback. A row whose keyAfter
            // is true then still sees the pop-up key afterwards, which can only come from the
            // forwarding giving key status back.
            if (steal)
                other->takeKey();
            if (also)
                also();
        });
    }

    // A label linked to the source panel, in the shown panel opener; the caller deletes it.
    np::Label* linkedLabelIn(nuv::core::Panel& opener)
    {
        // Shows the opener and adds the label to it, then links the label to impl. In the deletion
        // tests, clicking this label opens the pop-up that label->popup() returns.
        opener.show();
        np::Label* label = new np::Label(Point(5, 5), 60, "More");
        nuv::core::__accessImpl(opener)->addWidget(label);
        label->setLinkedPanel(impl);
        return label;
    }

    // other is created after the base set-up and, in TearDown, destroyed before the base
    // tear-down, the reverse of the build order.
    void SetUp() override
    {
        PopupTest::SetUp();
        other.reset(new Elsewhere);
    }
    void TearDown() override
    {
        other.reset();
        PopupTest::TearDown();
    }

    // Number of times any counting() callback has run since the last reset.
    int runs = 0;
    // When true, a counting() callback makes the other window key while it runs.
    bool steal = false;
    // Text the extra checks write from inside the source callbacks; it shows what the source
    // control saw during forwarding.
    std::string seen;
    std::unique_ptr<Elsewhere> other;
};

// One row per control kind: the panel control and its callback, what the user does to the copy,
// and what both sides show afterwards.
TEST_F(Forwarding, AnEventOnACopyRunsThePanelControlsCallbackOnceAndBothSidesAgree)
{
    // One control kind: make adds the source control and sets its callback, work acts on the copy,
    // check compares source and copy afterwards. keyAfter is both the value of steal during work
    // and the key status the pop-up must have afterwards.
    struct Row {
        const char* kind;
        std::function<np::Widget*()> make;
        std::function<void(np::Widget* copy)> work;
        std::function<void(np::Widget* source, np::Widget* copy)> check;
        int runs;  // -1: at least once (a snapshot draws the control again)
        bool keyAfter;
    };
    // Source entries captured by the tree callbacks. Checks compare them with the source view's
    // own entries, so a copy's entry being passed through would fail.
    np::BaseTreeEntryData* before = nullptr;
    np::BaseTreeEntryData* after = nullptr;
    std::vector<Row> table = {
        {"checkbox",
         [&] {
             auto* c = add(new np::Checkbox(Point(10, 10), 80, "On", false));
             c->setClickCallback(counting());
             return c;
         },
         [](np::Widget* copy) {
             // The qualified call runs ClickWidget's click rather than any Checkbox override, once
             // the new state has been set by hand on the copy; both sides must then report state
             // 1.
             dynamic_cast<np::Checkbox*>(copy)->setState(np::Checkbox::StateType(1));
             dynamic_cast<np::Checkbox*>(copy)->ClickWidget::click();
         },
         [](np::Widget* s, np::Widget* c) {
             EXPECT_EQ(1, dynamic_cast<np::Checkbox*>(s)->state());
             EXPECT_EQ(1, dynamic_cast<np::Checkbox*>(c)->state());
         },
         1, true},
        {"radio button",
         [&] {
             auto* r = add(new np::RadioButton(Point(10, 10), 80, "One", false));
             r->setClickCallback(counting());
             return r;
         },
         [](np::Widget* copy) {
             dynamic_cast<np::RadioButton*>(copy)->setState(np::RadioButton::StateType(1));
             dynamic_cast<np::RadioButton*>(copy)->ClickWidget::click();
         },
         [](np::Widget* s, np::Widget* c) {
             EXPECT_EQ(1, dynamic_cast<np::RadioButton*>(s)->state());
             EXPECT_EQ(1, dynamic_cast<np::RadioButton*>(c)->state());
         },
         1, true},
        {"a disabled button's copy",
         [&] {
             // Source button made disabled before the pop-up is filled, so its copy is disabled
             // too.
             auto* b = add(new np::Button(Point(10, 10), 60, "Go", counting()));
             b->setEnabled(false);
             return b;
         },
         [](np::Widget* copy) { dynamic_cast<np::Button*>(copy)->ClickWidget::click(); },
         [](np::Widget*, np::Widget* c) { EXPECT_FALSE(c->enabled()); }, 0, false},
        {"stepper upper half",
         [&] {
             auto* st = add(new np::Stepper(Point(10, 10)));
             st->setUpClickCallback(counting([this] { seen = "up"; }));
             st->setDownClickCallback(counting([this] { seen = "down"; }));
             return st;
         },
         [](np::Widget* copy) { dynamic_cast<np::Stepper*>(copy)->mouseDown(Point(2, 1), nuv::core::ModifierKey(0)); },
         [this](np::Widget*, np::Widget*) { EXPECT_EQ("up", seen); }, 1, false},
        {"stepper lower half",
         [&] {
             auto* st = add(new np::Stepper(Point(10, 10)));
             st->setUpClickCallback(counting([this] { seen = "up"; }));
             st->setDownClickCallback(counting([this] { seen = "down"; }));
             return st;
         },
         [](np::Widget* copy) {
             // h - 1 lies one point above the copy's bottom edge, in the half opposite the upper
             // row's y of 1.
             double h = copy->frame().size.height;
             dynamic_cast<np::Stepper*>(copy)->mouseDown(Point(2, h - 1), nuv::core::ModifierKey(0));
         },
         [this](np::Widget*, np::Widget*) { EXPECT_EQ("down", seen); }, 1, false},
        {"slider",
         [&] {
             auto* sl = add(new np::Slider(Point(10, 10), 100, 0.2));
             sl->setValueChangingCallback(counting());
             return sl;
         },
         [](np::Widget* copy) {
             // The source starts at 0.2; both sides must read 0.75 afterwards, so the copy's value
             // reaches the source before its callback runs.
             dynamic_cast<np::Slider*>(copy)->setValue(0.75);
             dynamic_cast<np::Slider*>(copy)->ValueChangingWidget::valueChanging();
         },
         [](np::Widget* s, np::Widget* c) {
             EXPECT_DOUBLE_EQ(0.75, dynamic_cast<np::Slider*>(s)->value());
             EXPECT_DOUBLE_EQ(0.75, dynamic_cast<np::Slider*>(c)->value());
         },
         1, true},
        {"colour well",
         [&] {
             // The source starts with a colour built from 0.5; only the colour type is compared
             // afterwards, and both sides must report RGB.
             auto* w = add(new np::ColorWell(Rect(10, 10, 40, 20), np::ArtColor(0.5)));
             w->setValueChangedCallback(counting());
             return w;
         },
         [](np::Widget* copy) {
             dynamic_cast<np::ColorWell*>(copy)->setCurrentColor(np::ArtColor::FromRGB(1, 0, 0));
             dynamic_cast<np::ColorWell*>(copy)->ValueChangedWidget::valueChanged();
         },
         [](np::Widget* s, np::Widget* c) {
             EXPECT_EQ(np::ArtColor::RGBType, dynamic_cast<np::ColorWell*>(s)->currentColor().colorType());
             EXPECT_EQ(np::ArtColor::RGBType, dynamic_cast<np::ColorWell*>(c)->currentColor().colorType());
         },
         1, true},
        {"pop-up menu",
         [&] {
             auto* m = add(new np::PopupMenu(Point(10, 10), 100, rows(3), 0));
             m->setValueChangedCallback(counting());
             return m;
         },
         [](np::Widget* copy) {
             // Index 2 is the last of the three rows, away from the starting index 0.
             dynamic_cast<np::PopupMenu*>(copy)->setCurrentIndex(2);
             dynamic_cast<np::PopupMenu*>(copy)->valueChanged();
         },
         [](np::Widget* s, np::Widget* c) {
             EXPECT_EQ(2, dynamic_cast<np::PopupMenu*>(s)->currentIndex());
             EXPECT_EQ(2, dynamic_cast<np::PopupMenu*>(c)->currentIndex());
         },
         1, true},
        {"combo box changing",
         [&] {
             auto* cb = add(new np::ComboBox(Point(10, 10), 100, rows(3), 0));
             cb->setValueChangingCallback(counting());
             return cb;
         },
         [](np::Widget* copy) {
             // Free text not among the entries; it must become the source's current value as well.
             dynamic_cast<np::ComboBox*>(copy)->setCurrentValue("typed");
             dynamic_cast<np::ComboBox*>(copy)->ValueChangingWidget::valueChanging();
         },
         [](np::Widget* s, np::Widget* c) {
             EXPECT_EQ("typed", dynamic_cast<np::ComboBox*>(s)->currentValue());
             EXPECT_EQ("typed", dynamic_cast<np::ComboBox*>(c)->currentValue());
         },
         1, true},
        {"combo box changed",
         [&] {
             auto* cb = add(new np::ComboBox(Point(10, 10), 100, rows(3), 0));
             cb->setValueChangedCallback(counting());
             return cb;
         },
         [](np::Widget* copy) {
             dynamic_cast<np::ComboBox*>(copy)->setCurrentIndex(1);
             dynamic_cast<np::ComboBox*>(copy)->valueChanged();
         },
         [](np::Widget* s, np::Widget* c) {
             EXPECT_EQ(1, dynamic_cast<np::ComboBox*>(s)->currentIndex());
             // The copy is checked by name: index 1 of rows(3) is named "Row 1".
             EXPECT_EQ("Row 1", dynamic_cast<np::ComboBox*>(c)->currentValue());
         },
         1, true},
        {"text field",
         [&] {
             auto* f = add(new np::TextField(Point(10, 10), 100, ""));
             // The extra check reads the source field f, not the copy, so "abc|c" shows that both
             // the text and the last typed character were carried over before the callback ran.
             f->setValueChangingCallback(counting([this, f] { seen = f->text() + "|" + f->lastCharTyped(); }));
             return f;
         },
         [](np::Widget* copy) {
             auto* f = dynamic_cast<np::TextField*>(copy);
             f->setText("abc");
             f->__setLastCharTyped("c");
             f->valueChanging();
         },
         [this](np::Widget*, np::Widget* c) {
             EXPECT_EQ("abc|c", seen);
             EXPECT_EQ("abc", c->text());
         },
         1, true},
        {"text view",
         [&] {
             auto* v = add(new np::TextView(Rect(10, 10, 100, 40), "", true));
             // Same pattern for the text view, with a trailing newline as both the last text
             // character and the last typed character.
             v->setValueChangedCallback(counting([this, v] { seen = v->text() + "|" + v->lastCharTyped(); }));
             return v;
         },
         [](np::Widget* copy) {
             auto* v = dynamic_cast<np::TextView*>(copy);
             v->setText("line\n");
             v->__setLastCharTyped("\n");
             v->valueChanged();
         },
         [this](np::Widget*, np::Widget*) { EXPECT_EQ("line\n|\n", seen); }, 1, true},
        {"list row 7",
         [&] {
             // Thirty rows in a 60-point-high view, so row 7 needs scrolling to be seen.
             auto* l = add(new np::ListView(Rect(0, 0, 150, 60), rows(30), 0));
             l->setValueChangedCallback(counting());
             return l;
         },
         [](np::Widget* copy) {
             dynamic_cast<np::ListView*>(copy)->setCurrentIndex(7);
             dynamic_cast<np::ListView*>(copy)->ValueChangedWidget::valueChanged();
         },
         [](np::Widget* s, np::Widget* c) {
             EXPECT_EQ(7, dynamic_cast<np::ListView*>(s)->currentIndex());
             EXPECT_EQ(7, dynamic_cast<np::ListView*>(c)->currentIndex());
             // The copy's platform widget is a scroll view. Its visible rect must have moved down
             // from the top and must contain the whole of row 7.
             auto* scroll = static_cast<NSScrollView*>(c->platformWidget());
             NSRect row = static_cast<NSTableView*>(scroll->documentView())->rectOfRow(7);
             NSRect visible = scroll->documentVisibleRect();
             EXPECT_GT(visible.origin.y, 0);
             EXPECT_LE(NSMaxY(row), NSMaxY(visible));
             EXPECT_GE(NSMinY(row), NSMinY(visible));
         },
         1, true},
        {"column image click",
         [&] {
             auto* v = add(new np::ColumnView(Rect(0, 0, 150, 80), uint16_t(2), columnRows(), 0));
             v->setImageClickCallback(counting([this, v] {
                 seen = (v->clickedEntry() ? v->clickedEntry()->entryID() : "none") + "/" +
                        std::to_string(v->clickedColumnIndex());
             }));
             return v;
         },
         [](np::Widget* copy) {
             auto* v = dynamic_cast<np::ColumnView*>(copy);
             v->__setClicked((*v->entries())[2], 1);
             // The copy is recorded as the last image-click widget and its own callback is run.
             // The source callback reads the source view's clicked entry and column, so "c2/1"
             // shows that both were set on the source.
             np::Widget::_lastImageClickWidget = v;
             v->imageClickCallback()->execute();
         },
         [this](np::Widget*, np::Widget*) { EXPECT_EQ("c2/1", seen); }, 1, true},
        {"tree image click by id path",
         [&] {
             auto* v = add(new np::HierarchicalView(Rect(0, 0, 150, 80), twoBranches(), std::vector<int>{0}));
             // before is captured by reference so the check can compare the entry the source
             // callback saw against the source view's own entry.
             v->setImageClickCallback(counting([this, v, &before] {
                 np::BaseTreeEntryData* e = v->clickedEntry();
                 seen = e && e->parent() ? e->parent()->entryID() + "/" + e->entryID() : "none";
                 before = e;
             }));
             return v;
         },
         [](np::Widget* copy) {
             auto* v = dynamic_cast<np::HierarchicalView*>(copy);
             // Clicks the second branch's leaf in the copy; its parent's id, "b", is what tells it
             // apart from the first branch's leaf.
             v->__setClickedEntry((*v->entries())[1]->children[0]);
             np::Widget::_lastImageClickWidget = v;
             v->imageClickCallback()->execute();
         },
         [&](np::Widget* s, np::Widget*) {
             EXPECT_EQ("b/leaf", seen);
             // The entry must be the source view's own leaf under "b", not the copy's clone.
             EXPECT_EQ((*dynamic_cast<np::HierarchicalView*>(s)->entries())[1]->children[0], before);
         },
         1, true},
        {"column tree image click by id path",
         [&] {
             auto* v = add(new np::HierColumnView(Rect(0, 0, 150, 80), uint16_t(2), twoColumnBranches(),
                                                  std::vector<int>{0}));
             v->setImageClickCallback(counting([this, v] {
                 np::BaseTreeColumnEntryData* e = v->clickedEntry();
                 seen = (e && e->parent() ? e->parent()->entryID() + "/" + e->entryID() : "none") + "/" +
                        std::to_string(v->clickedColumnIndex());
             }));
             return v;
         },
         [](np::Widget* copy) {
             auto* v = dynamic_cast<np::HierColumnView*>(copy);
             // Same path as the tree row, with column 1 also carried over: "b/leaf/1".
             v->__setClicked((*v->entries())[1]->children[0], 1);
             np::Widget::_lastImageClickWidget = v;
             v->imageClickCallback()->execute();
         },
         [this](np::Widget*, np::Widget*) { EXPECT_EQ("b/leaf/1", seen); }, 1, true},
        {"tree expansion",
         [&] {
             auto* v = add(new np::HierarchicalView(Rect(0, 0, 150, 80), twoBranches(), std::vector<int>{0}));
             v->setExpansionCallback(counting([v, &after] { after = v->expansionEntry(); }));
             return v;
         },
         [](np::Widget* copy) {
             auto* v = dynamic_cast<np::HierarchicalView*>(copy);
             np::BaseTreeEntryData* b = (*v->entries())[1];
             // The copy's entry is expanded and recorded as the expansion entry before its
             // callback runs; the check requires the source's matching entry to be expanded and
             // reported as well.
             b->setExpanded(true);
             v->__setExpansionEntry(b);
             np::Widget::_lastEntryExpansionWidget = v;
             v->expansionCallback()->execute();
         },
         [&](np::Widget* s, np::Widget* c) {
             np::BaseTreeEntryData* b = (*dynamic_cast<np::HierarchicalView*>(s)->entries())[1];
             EXPECT_EQ(b, after);
             EXPECT_TRUE(b->expanded());
             EXPECT_TRUE((*dynamic_cast<np::HierarchicalView*>(c)->entries())[1]->expanded());
         },
         1, true},
        {"custom mouse move",
         [&] {
             auto* w = add(new np::CustomWidget(Rect(10, 10, 40, 30)));
             w->setMouseMoveCallback(counting());
             return w;
         },
         [](np::Widget* copy) {
             // The check reads the source's drag info, so the position (4, 5) and the Option key
             // must reach the source widget.
             dynamic_cast<np::CustomWidget*>(copy)->mouseMove(Point(4, 5), nuv::core::OptionModifierKey);
         },
         [](np::Widget* s, np::Widget*) {
             Point down, current;
             Rect frame;
             dynamic_cast<np::CustomWidget*>(s)->getDragInfo(down, current, frame);
             EXPECT_EQ(4.0, current.x);
             EXPECT_EQ(5.0, current.y);
             EXPECT_EQ(nuv::core::OptionModifierKey, dynamic_cast<np::CustomWidget*>(s)->getClickDragModifiers());
         },
         1, true},
        {"custom draw",
         [&] {
             // The source panel is shown so the source view has a window when its callback runs;
             // check hides the panel again.
             panel->show();
             auto* w = add(new np::CustomWidget(Rect(10, 10, 40, 30)));
             // Records whether the source view had a window at the moment its draw callback ran.
             w->setDrawCallback(counting([this, w] { seen = w->platformWidget()->window() ? "window" : "none"; }));
             return w;
         },
         [](np::Widget* copy) { dynamic_cast<np::CustomWidget*>(copy)->_drawControl(); },
         [this](np::Widget* s, np::Widget*) {
             EXPECT_EQ("window", seen);
             EXPECT_EQ(s->platformWidget()->window(), impl->implWindow()->platformWindow()->window());
             panel->hide();
         },
         -1, false},
    };

    // Each row gets fresh counters, its own source control and a new pop-up filled from the panel.
    // The pop-up is destroyed at the end of the iteration.
    for (Row const& row : table) {
        SCOPED_TRACE(row.kind);
        runs = 0;
        seen.clear();
        steal = false;
        np::Widget* source = row.make();
        BorderlessPanel popup(Point(0, 0), Size(50, 50));
        popup.populateFromPanel(impl);
        np::Widget* copy = copyOf(popup, source);
        ASSERT_NE(nullptr, copy);
        // Open but not key: the forwarding gives it the key status back where it should.
        popup.show();
        // Key moves to the other window while __colorPickerShowing is set, and only for that call.
        // The assertion then requires the pop-up still visible and not key, the state every row
        // starts from.
        np::ColorWell::__colorPickerShowing = true;
        other->takeKey();
        np::ColorWell::__colorPickerShowing = false;
        ASSERT_TRUE(popup.visible());
        // A callback that makes another window key leaves the pop-up open.
        steal = row.keyAfter;
        row.work(copy);
        if (row.runs < 0)
            EXPECT_GE(runs, 1);
        else
            EXPECT_EQ(row.runs, runs);
        EXPECT_TRUE(popup.visible());
        EXPECT_EQ(row.keyAfter, popup.platformBorderlessPanel()->isKeyWindow());
        // After forwarding, no row may leave the pop-up set to stay open.
        EXPECT_FALSE(popup.keepOpen());
        row.check(source, copy);
        popup.hide();
        // Removing the source keeps it out of the next row's pop-up, which is filled from the same
        // panel.
        impl->removeWidget(source);
    }
}

TEST_F(Forwarding, AHiddenPanelsCustomWidgetIsDrawnOffScreenAndReturnsToItsPlace)
{
    // Labels are added before and after the custom widget, so the panel window's subview order has
    // neighbours on both sides to compare afterwards.
    add(new np::Label(Point(0, 0), 60, "beneath"));
    np::CustomWidget* custom = add(new np::CustomWidget(Rect(10, 10, 40, 30)));
    add(new np::Label(Point(0, 50), 60, "above"));
    NSPoint drawnAt = NSMakePoint(0, 0);
    // Records where the window holding the source view sits while its draw callback runs.
    custom->setDrawCallback(counting([&] { drawnAt = custom->platformWidget()->window()->frame().origin; }));
    NSView* home = impl->implWindow()->platformWindow();
    std::vector<NSView*> order = home->subviewList();
    // The panel is hidden here, so the source view cannot draw in its own window.
    ASSERT_FALSE(custom->platformWidget()->canDraw());

    BorderlessPanel popup(Point(0, 0), Size(50, 50));
    popup.populateFromPanel(impl);
    popup.show();
    np::CustomWidget* copy = copyAs<np::CustomWidget>(popup, custom);
    ASSERT_NE(nullptr, copy);
    // The window count and a local autorelease pool are taken before drawing, so draining the pool
    // shows whether the window used for drawing is gone afterwards.
    std::size_t windows = NSWindow::allWindows().size();
    NSAutoreleasePool* local = NSAutoreleasePool::push();
    runs = 0;
    copy->_drawControl();
    // The trigger, then the copy's snapshot, both while the view sits in the far window.
    EXPECT_EQ(2, runs);
    EXPECT_EQ(-10000.0, drawnAt.x);
    EXPECT_EQ(-10000.0, drawnAt.y);
    // The source view is back in its home view at the same position in the subview order.
    EXPECT_EQ(order, home->subviewList());
    EXPECT_EQ(home, custom->platformWidget()->superview());
    local->drain();
    // After the drain, no window is left over from the off-screen draw.
    EXPECT_EQ(windows, NSWindow::allWindows().size());
}

// A source control's callback may delete what the forwarding still uses afterwards.
TEST_F(Forwarding, ACallbackThatDeletesThePanelThePopupOrTheLabelStopsTheForwarding)
{
    enum What { ThePanel, ThePopup, TheLabel };
    for (What what : {ThePanel, ThePopup, TheLabel}) {
        // The trace shows the case's enum value, 0 to 2 in declaration order.
        SCOPED_TRACE(what);
        // The ThePanel case destroys the panel, so later cases build a new source panel first.
        if (!panel) {
            panel.reset(new nuv::core::Panel("Source", nuv::core::Size(200, 120), false, false, nuv::core::ImageIDs()));
            impl = nuv::core::__accessImpl(*panel);
        }
        nuv::core::Panel opener("Opener", nuv::core::Size(100, 40), false, false, nuv::core::ImageIDs());
        np::Panel* openerImpl = nuv::core::__accessImpl(opener);
        np::Label* label = linkedLabelIn(opener);
        np::Checkbox* box = add(new np::Checkbox(Point(10, 10), 80, "On", false));
        box->setClickCallback(counting([&] {
            if (what == ThePanel) {
                panel->destroy();
                panel.reset();
                impl = nullptr;
            } else if (what == ThePopup) {
                // Deletes the pop-up that is forwarding this very click.
                delete label->popup();
            } else {
                openerImpl->removeWidget(label);
                delete label;
                label = nullptr;
            }
        }));
        // Clicking the linked label opens the pop-up filled from the source panel.
        label->click();
        BorderlessPanel* popup = label->popup();
        ASSERT_NE(nullptr, popup);
        np::Checkbox* copy = copyAs<np::Checkbox>(*popup, box);
        ASSERT_NE(nullptr, copy);
        runs = 0;
        copy->setState(np::Checkbox::StateType(1));
        copy->ClickWidget::click();
        // The callback runs once even though what it deleted is still in use by the forwarding.
        EXPECT_EQ(1, runs);
        // When the panel goes, the pop-up survives but is emptied. In the other cases no
        // borderless panel may remain, including when only the label was deleted.
        if (what == ThePanel) {
            EXPECT_TRUE(popup->copies().empty());
            EXPECT_FALSE(popup->keepOpen());
        } else {
            EXPECT_TRUE(BorderlessPanel::__borderlessPanels.empty());
        }
        // The copies, the one whose callback ran among them, go once the run loop turns.
        EXPECT_LT(0u, BorderlessPanel::__retiredCopyCount());
        // Moving the clock and turning the run loop twice lets the retired copies be released,
        // after which none may remain.
        ak::advanceClock(0.01);
        ak::runPasses(2);
        EXPECT_EQ(0u, BorderlessPanel::__retiredCopyCount());
        // The label survives the ThePanel and ThePopup cases and is removed here before the opener
        // is destroyed.
        if (label) {
            openerImpl->removeWidget(label);
            delete label;
        }
        opener.destroy();
    }
}

// Mended: hiding a pop-up blurs its focused copy, whose editing ends and is forwarded; when the
// control's callback deletes the pop-up, hiding touches it no more.
TEST_F(Forwarding, HidingAPopupWhoseForwardedCallbackDeletesItTouchesItNoMore)
{
    nuv::core::Panel opener("Opener", nuv::core::Size(100, 40), false, false, nuv::core::ImageIDs());
    np::Panel* openerImpl = nuv::core::__accessImpl(opener);
    np::Label* label = linkedLabelIn(opener);
    np::TextField* field = add(new np::TextField(Point(10, 10), 100, ""));
    // The field's changed callback deletes the pop-up that holds the copy.
    field->setValueChangedCallback(counting([&] { delete label->popup(); }));
    label->click();
    BorderlessPanel* popup = label->popup();
    ASSERT_NE(nullptr, popup);
    np::TextField* copy = copyAs<np::TextField>(*popup, field);
    ASSERT_NE(nullptr, copy);
    // The copy must hold focus so that hiding the pop-up blurs it and ends its editing.
    copy->focus();
    ASSERT_TRUE(copy->hasFocus());
    runs = 0;
    popup->hide();
    // Exactly one run: the forwarded end of editing. Afterwards the pop-up is gone from the
    // registry and from the label.
    EXPECT_EQ(1, runs);
    EXPECT_TRUE(BorderlessPanel::__borderlessPanels.empty());
    EXPECT_EQ(nullptr, label->popup());
    // Lets the retired copies be released before the label and opener are torn down.
    ak::advanceClock(0.01);
    ak::runPasses(2);
    openerImpl->removeWidget(label);
    delete label;
    opener.destroy();
}
