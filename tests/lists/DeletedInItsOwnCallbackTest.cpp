// Every control and view kind, from each callback a user's action runs: the callback deletes its
// own control (or closes the control's window), and nothing of the control is touched afterwards
// (the sanitizers see to that).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/cocoa/__x3b1d7e42CocoaOutlineScrollView.h"
#include "framework/cocoa/__x3b1d7e42CocoaOutlineView.h"
#include "framework/core/controls/Button.h"
#include "framework/core/controls/Checkbox.h"
#include "framework/core/controls/ColorWell.h"
#include "framework/core/controls/ComboBox.h"
#include "framework/core/controls/CustomWidget.h"
#include "framework/core/controls/Label.h"
#include "framework/core/controls/PopupMenu.h"
#include "framework/core/controls/RadioButton.h"
#include "framework/core/controls/Slider.h"
#include "framework/core/controls/Stepper.h"
#include "framework/core/controls/TextField.h"
#include "framework/core/controls/TextView.h"
#include "framework/core/lists/ColumnView.h"
#include "framework/core/lists/HierarchicalColumnView.h"
#include "framework/core/lists/HierarchicalView.h"
#include "framework/core/lists/ListView.h"
#include "framework/core/windows/Panel.h"
#include "platform/appkit/NSComboBox.h"
#include "platform/appkit/NSControl.h"
#include "platform/appkit/NSPopUpButton.h"
#include "platform/appkit/NSWindow.h"
#include "platform/appkit/OutlineAutomation.h"
#include "platform/host/ColorPicker.h"
#include "tests/lists/ListFixture.h"
#include "tests/lists/PlainWindow.h"

namespace nc = nuv::core;

namespace {

// Make builds a new widget on the heap; Arm installs a callback through one particular setter; Act
// drives the widget's platform view with synthetic events.
typedef std::function<nc::Widget*()> Make;
typedef std::function<void(nc::Widget&, nc::Callback const&)> Arm;
typedef std::function<void(NSView*)> Act;

// One row per pair of widget kind and callback; what labels the failures through SCOPED_TRACE.
struct Case {
    std::string what;
    Make make;
    Arm arm;
    Act act;
};

// Lets widgets of different types share one Arm signature; the dynamic_cast to a reference throws
// std::bad_cast if a case pairs a setter with the wrong kind.
template <typename W>
Arm arm(void (W::*setter)(nc::Callback const&))
{
    return [setter](nc::Widget& w, nc::Callback const& c) { (dynamic_cast<W&>(w).*setter)(c); };
}

// Yields null for any view that is not the outline scroll view.
NSOutlineView* outlineOf(NSView* view)
{
    auto* scroll = dynamic_cast<__x3b1d7e42CocoaOutlineScrollView*>(view);
    return scroll ? scroll->outlineView() : nullptr;
}

NSPoint centre(NSView* view) { return ak::centreInWindow(view); }

// Converting to a nil view gives window coordinates, which the window-level mouse calls take.
NSPoint inView(NSView* view, double x, double y) { return view->convertPoint_toView(NSMakePoint(x, y), nullptr); }

// Children are appended in the order given; the entry's single value is its own ID.
nc::TreeEntry treeNode(std::string const& id, bool expanded, std::vector<nc::TreeEntry> kids = {})
{
    nc::TreeEntry e(id, nc::EntryValue(id), nullptr, true, expanded);
    for (nc::TreeEntry const& k : kids)
        e.pushChild(k);
    return e;
}

// Both columns show the ID, and there are no image IDs.
nc::TreeColumnEntry treeColumnNode(std::string const& id, bool expanded, std::vector<nc::TreeColumnEntry> kids = {})
{
    nc::TreeColumnEntry e(id, {nc::EntryValue(id), nc::EntryValue(id)}, {}, true, expanded);
    for (nc::TreeColumnEntry const& k : kids)
        e.pushChild(k);
    return e;
}

std::vector<Case> cases()
{
    using nc::Point;
    using nc::Rect;
    // Copied by value into the factories, so every box or list that is made gets its own entries.
    std::vector<nc::ListEntry> entries{nc::ListEntry("a", "A", nullptr, true), nc::ListEntry("b", "B", nullptr, true)};
    auto pic = nc::EntryValue(nc::ImageIDs(501, 501));
    auto columnEntries = [pic] {
        return std::vector<nc::ColumnEntry>{nc::ColumnEntry("a", {nc::EntryValue("A"), pic}, {}, true),
                                            nc::ColumnEntry("b", {nc::EntryValue("B"), pic}, {}, true)};
    };
    // "a" is collapsed over its child "c", so row 1 is the picture row "b", which the row-1 clicks
    // and the image clicks aim at.
    auto tree = [pic] {
        return std::vector<nc::TreeEntry>{treeNode("a", false, {treeNode("c", false)}),
                                          nc::TreeEntry("b", pic, nullptr, true, false)};
    };
    auto treeColumns = [pic] {
        return std::vector<nc::TreeColumnEntry>{treeColumnNode("a", false, {treeColumnNode("c", false)}),
                                                nc::TreeColumnEntry("b", {nc::EntryValue("B"), pic}, {}, true, false)};
    };
    Act click = [](NSView* v) { ak::click(v); };
    Act pressRow1 = [](NSView* v) { ak::clickRow(outlineOf(v), 1); };
    Act imageInRow1 = [](NSView* v) { ak::clickImageInCell(outlineOf(v), 1, 1); };
    // Row 0 is "a", the only row with children.
    Act triangleOfRow0 = [](NSView* v) { ak::clickDisclosureTriangle(static_cast<NSOutlineView*>(outlineOf(v)), 0); };
    Act type = [](NSView* v) { ak::typeInto(static_cast<NSControl*>(v), "x"); };
    // Return is typed only if typing succeeded, which ends the editing and runs the value-changed
    // callback.
    Act typeAndReturn = [](NSView* v) {
        if (ak::typeInto(static_cast<NSControl*>(v), "x"))
            ak::typeKey("\r");
    };
    Act doubleClick = [](NSView* v) { ak::doubleClick(v); };
    // Points are taken first: the view may be gone after any event.
    Act typeInView = [](NSView* v) {
        ak::click(v);
        ak::typeText("x");
    };
    // The window is fetched before the click because the view may be gone after it; clearing the
    // first responder ends the editing, which is when value changed runs.
    Act typeInViewAndLeave = [](NSView* v) {
        NSWindow* w = v->window();
        ak::click(v);
        ak::typeText("x");
        w->makeFirstResponder(nullptr);
    };
    // Three moves, from outside to the centre and on to a point near the corner, give an entry
    // into the view and then a move inside it.
    Act moveIn = [](NSView* v) {
        NSWindow* w = v->window();
        NSPoint outside = inView(v, -5, -5), in = centre(v), further = inView(v, 3, 3);
        ak::mouseMoved(w, outside);
        ak::mouseMoved(w, in);
        ak::mouseMoved(w, further);
    };
    // Starts inside, then leaves, so the view sees the mouse go out.
    Act moveOut = [](NSView* v) {
        NSWindow* w = v->window();
        NSPoint in = centre(v), outside = inView(v, -5, -5);
        ak::mouseMoved(w, in);
        ak::mouseMoved(w, outside);
    };
    Act drag = [](NSView* v) { ak::dragAlong(v->window(), {centre(v), inView(v, 2, 2), inView(v, 3, 3)}); };
    // Drawing the window runs the view's draw callback.
    Act draw = [](NSView* v) { v->window()->display(); };
    // The stepper's view is flipped: the upper half steps up.
    Act upperHalf = [](NSView* v) { ak::clickAt(v->window(), inView(v, 6, 4)); };
    // A point lower in the flipped view, in the half that steps down.
    Act lowerHalf = [](NSView* v) { ak::clickAt(v->window(), inView(v, 6, 16)); };
    // Drags along a row at height 11 from x 50 to x 80 to move the knob.
    Act slide = [](NSView* v) { ak::dragAlong(v->window(), {inView(v, 50, 11), inView(v, 80, 11)}); };
    // The handler stands in for the colour picker and reports a chosen colour; it is cleared after
    // the click so later cases never see it.
    Act pickColour = [](NSView* v) {
        host::setColorPickerHandler([](AIColor const&, AIColor& chosen) {
            chosen.kind = kColorTagThreeColor;
            chosen.c.rgb.red = 1;
            return true;
        });
        ak::click(v);
        host::setColorPickerHandler(nullptr);
    };
    // Item 1 differs from the initial 0, so choosing it changes the value.
    Act choosePopUp = [](NSView* v) { ak::choosePopUpItem(dynamic_cast<NSPopUpButton*>(v), 1); };
    Act pickCombo = [](NSView* v) { ak::pickComboBoxItem(dynamic_cast<NSComboBox*>(v), 1); };

    Make button = [] { return new nc::Button(Point(10, 10), "Go", 60.0); };
    Make label = [] { return new nc::Label(Point(10, 10), "Go", 60.0); };
    Make custom = [] { return new nc::CustomWidget(Rect(20, 20, 60, 40)); };
    Make stepper = [] { return new nc::Stepper(Point(20, 20)); };
    Make combo = [entries] { return new nc::ComboBox(Point(10, 10), 120, entries, 0); };
    Make field = [] { return new nc::TextField(Point(10, 10), "", 120); };
    Make textView = [] { return new nc::TextView(Rect(10, 10, 150, 60), "", true); };
    Make list = [entries] { return new nc::ListView(Rect(0, 0, 200, 150), entries, 0); };
    // Fixed widths keep column 1, where the pictures are, inside the 250-wide view.
    Make columns = [columnEntries] {
        auto* v = new nc::ColumnView(Rect(0, 0, 250, 150), uint16_t(2), columnEntries(), 0);
        v->setColumnWidths({100, 100});
        return v;
    };
    Make hier = [tree] { return new nc::HierarchicalView(Rect(0, 0, 200, 150), tree(), std::vector<int>{0}); };
    Make hierColumns = [treeColumns] {
        auto* v = new nc::HierarchicalColumnView(Rect(0, 0, 250, 150), uint16_t(2), treeColumns(), std::vector<int>{0});
        v->setColumnWidths({100, 100});
        return v;
    };

    // Several cases share one factory and differ only in the callback that is armed and the action
    // that sets it off.
    return {
        {"button click", button, arm(&nc::Button::setClickCallback), click},
        {"button double click", button, arm(&nc::Button::setDoubleClickCallback), doubleClick},
        {"checkbox click", [] { return new nc::Checkbox(Point(10, 10), "Go", 80.0, nc::Checkbox::StateType(0)); },
         arm(&nc::Checkbox::setClickCallback), click},
        {"radio button click", [] { return new nc::RadioButton(Point(10, 10), "Go", 80.0, nc::RadioButton::StateType(0)); },
         arm(&nc::RadioButton::setClickCallback), click},
        {"label click", label, arm(&nc::Label::setClickCallback), click},
        {"custom mouse down", custom, arm(&nc::CustomWidget::setMouseDownCallback), click},
        {"custom mouse up", custom, arm(&nc::CustomWidget::setMouseUpCallback), click},
        {"custom mouse drag", custom, arm(&nc::CustomWidget::setMouseDragCallback), drag},
        {"custom mouse over", custom, arm(&nc::CustomWidget::setMouseOverCallback), moveIn},
        {"custom mouse move", custom, arm(&nc::CustomWidget::setMouseMoveCallback), moveIn},
        {"custom mouse out", custom, arm(&nc::CustomWidget::setMouseOutCallback), moveOut},
        {"custom draw", custom, arm(&nc::CustomWidget::setDrawCallback), draw},
        {"stepper up", stepper, arm(&nc::Stepper::setUpClickCallback), upperHalf},
        {"stepper down", stepper, arm(&nc::Stepper::setDownClickCallback), lowerHalf},
        {"slider value changing", [] { return new nc::Slider(Point(10, 10), 0.5, 100); },
         arm(&nc::Slider::setValueChangingCallback), slide},
        {"colour well value changed", [] { return new nc::ColorWell(Rect(20, 20, 30, 20), nc::ArtColor(0.5)); },
         arm(&nc::ColorWell::setValueChangedCallback), pickColour},
        {"pop-up menu value changed", [entries] { return new nc::PopupMenu(Point(10, 10), 100, entries, 0); },
         arm(&nc::PopupMenu::setValueChangedCallback), choosePopUp},
        {"combo box value changed", combo, arm(&nc::ComboBox::setValueChangedCallback), pickCombo},
        {"combo box value changing", combo, arm(&nc::ComboBox::setValueChangingCallback), type},
        {"text field value changing", field, arm(&nc::TextField::setValueChangingCallback), type},
        {"text field value changed", field, arm(&nc::TextField::setValueChangedCallback), typeAndReturn},
        {"text view value changing", textView, arm(&nc::TextView::setValueChangingCallback), typeInView},
        {"text view value changed", textView, arm(&nc::TextView::setValueChangedCallback), typeInViewAndLeave},
        {"list view value changed", list, arm(&nc::ListView::setValueChangedCallback), pressRow1},
        {"column view value changed", columns, arm(&nc::ColumnView::setValueChangedCallback), pressRow1},
        {"column view image click", columns, arm(&nc::ColumnView::setImageClickCallback), imageInRow1},
        {"tree view value changed", hier, arm(&nc::HierarchicalView::setValueChangedCallback), pressRow1},
        {"tree view image click", hier, arm(&nc::HierarchicalView::setImageClickCallback),
         [](NSView* v) { ak::clickImageInCell(outlineOf(v), 1, 0); }},
        {"tree view expansion", hier, arm(&nc::HierarchicalView::setExpansionCallback), triangleOfRow0},
        {"tree view with columns value changed", hierColumns, arm(&nc::HierarchicalColumnView::setValueChangedCallback),
         pressRow1},
        {"tree view with columns image click", hierColumns, arm(&nc::HierarchicalColumnView::setImageClickCallback),
         imageInRow1},
        {"tree view with columns expansion", hierColumns, arm(&nc::HierarchicalColumnView::setExpansionCallback),
         triangleOfRow0},
    };
}

class DeletedInItsOwnCallback : public ListTest {};

// What the callback does: takes its widget out of the window and deletes it, once.
std::function<void()> deletingItself(PlainWindow& pw, std::unique_ptr<nc::Widget>& widget)
{
    // The widget is captured by reference and checked first, so a second run does nothing and the
    // count of 1 below still shows any extra run.
    return [&pw, &widget] {
        if (!widget)
            return;
        pw.remove(*widget);
        widget.reset();
    };
}

}  // namespace

TEST_F(DeletedInItsOwnCallback, EveryKindSurvivesTheDeletionOfItselfFromEachCallback)
{
    for (Case const& c : cases()) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh window, so nothing left over from one case reaches the next.
        PlainWindow pw(2, NSMakeRect(100, 100, 300, 250));
        pw.makeKey();
        std::unique_ptr<nc::Widget> widget(c.make());
        Counts counts;
        // The counting wrapper bumps counts before the deleting action, so a run is counted even
        // though the widget is gone afterwards.
        c.arm(*widget, CountingCallback(&counts, deletingItself(pw, widget)));
        pw.add(*widget);
        // The view pointer is taken while the widget still lives; after act it is not used.
        NSView* view = widget->platformWidget();
        c.act(view);
        // Past the delay of the buttons' deferred actions.
        ak::advanceClock(1);
        ak::runPasses(1);
        // The callback ran once and the widget is gone; if it never ran, the widget is taken out
        // of the window here.
        EXPECT_EQ(1, counts.runs);
        EXPECT_EQ(nullptr, widget.get());
        if (widget)
            pw.remove(*widget);
    }
}

TEST_F(DeletedInItsOwnCallback, EveryKindSurvivesTheClosingOfItsWindowFromEachCallback)
{
    for (Case const& c : cases()) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<nc::Panel> panel(new nc::Panel("Doomed", nc::Size(300, 250), false, false, nc::ImageIDs()));
        panel->show();
        NSView* view = nullptr;
        Counts counts;
        {
            // The panel holds the only handle once this one goes.
            std::unique_ptr<nc::Widget> widget(c.make());
            // Destroying the panel closes the window that holds the widget, and resetting the
            // pointer makes later runs do nothing.
            c.arm(*widget, CountingCallback(&counts, [&] {
                      if (!panel)
                          return;
                      panel->destroy();
                      panel.reset();
                  }));
            panel->addWidget(*widget);
            view = widget->platformWidget();
        }
        // The window is fetched before any event because the view goes with the panel.
        NSWindow* window = view->window();
        ASSERT_NE(nullptr, window);
        // The window is made key so that the synthetic events reach it.
        window->makeKeyAndOrderFront(nullptr);
        // The test's own events after the callback still name the window.
        window->retain();
        c.act(view);
        ak::advanceClock(1);
        ak::runPasses(1);
        // Balances the retain once every event for this case has been sent.
        window->release();
        EXPECT_EQ(1, counts.runs);
        EXPECT_EQ(nullptr, panel.get());
        // Destroys the panel if the callback never ran.
        if (panel)
            panel->destroy();
    }
}

// Selecting a row whose parents were collapsed opens them again, each opening running the
// expansion callback: the view may go in the first, and the selection stops there.
TEST_F(DeletedInItsOwnCallback, TreeKindsSurviveTheirDeletionByAnExpansionWhileSelecting)
{
    using nc::Rect;
    struct TreeCase {
        std::string what;
        Make make;
        Arm arm;
        std::function<bool(nc::Widget&, std::vector<std::string> const&)> select;
    } cases[] = {
        {"tree view",
         [] {
             // "a" and "c" are expanded and "d" is collapsed, so three rows show at first.
             return new nc::HierarchicalView(Rect(0, 0, 200, 150),
                                             {treeNode("a", true, {treeNode("c", true, {treeNode("d", false)})})},
                                             std::vector<int>{});
         },
         arm(&nc::HierarchicalView::setExpansionCallback),
         [](nc::Widget& w, std::vector<std::string> const& path) {
             return dynamic_cast<nc::HierarchicalView&>(w).setCurrentIDPath(path);
         }},
        {"tree view with columns",
         [] {
             return new nc::HierarchicalColumnView(
                 Rect(0, 0, 250, 150), uint16_t(2),
                 {treeColumnNode("a", true, {treeColumnNode("c", true, {treeColumnNode("d", false)})})},
                 std::vector<int>{});
         },
         arm(&nc::HierarchicalColumnView::setExpansionCallback),
         [](nc::Widget& w, std::vector<std::string> const& path) {
             return dynamic_cast<nc::HierarchicalColumnView&>(w).setCurrentIDPath(path);
         }},
    };
    for (TreeCase const& c : cases) {
        SCOPED_TRACE(c.what);
        PlainWindow pw(2, NSMakeRect(100, 100, 300, 250));
        pw.makeKey();
        std::unique_ptr<nc::Widget> widget(c.make());
        pw.add(*widget);
        NSOutlineView* olv = outlineOf(*widget);
        ASSERT_EQ(3, olv->numberOfRows());
        // Collapses "c" at row 1 before "a" at row 0; done the other way, "c" would be hidden and
        // row 1 would not be it.
        ASSERT_TRUE(ak::clickDisclosureTriangle(olv, 1));
        ASSERT_TRUE(ak::clickDisclosureTriangle(olv, 0));
        ASSERT_EQ(1, olv->numberOfRows());
        Counts counts;
        // The callback is armed only after the collapsing clicks, so those clicks do not delete
        // the view.
        c.arm(*widget, CountingCallback(&counts, deletingItself(pw, widget)));
        // Selecting the path to "d" has to reopen "a" and "c"; the first opening runs the
        // callback, which deletes the view, and the count of 1 shows that "c" is never opened.
        c.select(*widget, {"a", "c", "d"});
        EXPECT_EQ(1, counts.runs);
        EXPECT_EQ(nullptr, widget.get());
        if (widget)
            pw.remove(*widget);
    }
}
