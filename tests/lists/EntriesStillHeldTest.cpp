// The entries controls never free a record or an item they still hold: one entry at two rows, an
// entry renamed in place, a plug-in entry with the blank entry's ID, and entries replaced from an
// expansion callback while a selection by path opens the parents. The window is drawn after each
// step (the sanitizers watch every row's item), then each entry left is tried for selection.
// The second table does the same for every entries control whose own entry handles (entries())
// the plug-in assigns other entries to, for a tree's kid renamed to its sibling's ID and then
// popped, and for a font menu given the plug-in's user data; there every row is also clicked (and
// each disclosure triangle) or every item chosen after each step. The third table shares one entry
// between two tree views (or a view made and deleted at once): a kid one view linked and the other
// shows is popped, and no row reads it freed.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/Sources/controls/nuvpluginPopupMenu.h"
#include "framework/cocoa/__x3b1d7e42CocoaOutlineScrollView.h"
#include "framework/cocoa/__x3b1d7e42CocoaOutlineView.h"
#include "framework/core/controls/ComboBox.h"
#include "framework/core/controls/PopupMenu.h"
#include "framework/core/dispatch/Illustrator.h"
#include "framework/core/lists/ColumnView.h"
#include "framework/core/lists/HierarchicalColumnView.h"
#include "framework/core/lists/HierarchicalView.h"
#include "framework/core/lists/ListView.h"
#include "framework/core/text/Font.h"
#include "framework/core/windows/Flyout.h"
#include "framework/core/windows/Panel.h"
#include "platform/appkit/NSComboBox.h"
#include "platform/appkit/NSOutlineView.h"
#include "platform/appkit/NSPopUpButton.h"
#include "platform/appkit/NSWindow.h"
#include "platform/appkit/OutlineAutomation.h"
#include "platform/host/FontSuite.h"
#include "platform/host/HostPanels.h"
#include "tests/lists/ListFixture.h"
#include "tests/lists/PlainWindow.h"

namespace nc = nuv::core;

namespace {

// The fixture is ListTest as is; its host member is what the second and third tests use to list
// and choose a panel's flyout items.
class EntriesStillHeld : public ListTest {};

// One action on the control a Case built; the test redraws the window after each one.
typedef std::function<void(nc::Widget&)> Step;

// One row of the first table: make builds the control and adds it to the window, steps act on it
// in order, and selectable is what the final walk over the entries must return, in that order.
struct Case {
    std::string what;
    // Returns a heap control already added to the window; the test takes ownership and removes it
    // from the window before it is deleted.
    std::function<nc::Widget*(PlainWindow&)> make;
    std::vector<Step> steps;
    // "ID=value" of each entry that can be selected by index afterwards; "a/b" for each ID path
    // of a tree.
    std::vector<std::string> selectable;
};

// Declared for any entry type but defined only for the two tree entry types below; each node gets
// "V" plus its ID as first value, and its kids are pushed in the order given.
template <typename Entry>
Entry node(std::string const& id, bool expanded, std::vector<Entry> kids = {});

template <>
nc::TreeEntry node(std::string const& id, bool expanded, std::vector<nc::TreeEntry> kids)
{
    // The null third argument and true are the same ones entry() passes for list entries; expanded
    // decides whether the node starts open.
    nc::TreeEntry e(id, nc::EntryValue("V" + id), nullptr, true, expanded);
    for (nc::TreeEntry const& k : kids)
        e.pushChild(k);
    return e;
}

template <>
nc::TreeColumnEntry node(std::string const& id, bool expanded, std::vector<nc::TreeColumnEntry> kids)
{
    // Two values per node, "V" and "W" plus the ID, one for each of the two columns the column
    // trees are built with.
    nc::TreeColumnEntry e(id, {nc::EntryValue("V" + id), nc::EntryValue("W" + id)}, {}, true, expanded);
    for (nc::TreeColumnEntry const& k : kids)
        e.pushChild(k);
    return e;
}

// Flat controls report their value through currentValue; ColumnView is read through its current
// entry by the overload below instead.
template <typename Flat>
std::string valueOf(Flat& w)
{
    return w.currentValue();
}

std::string valueOf(nc::ColumnView& w)
{
    // currentEntry hands back an entry the caller owns, so it is freed here; a null entry or one
    // with no values reads as "", and column("b") reads as "Vb".
    std::unique_ptr<nc::ColumnEntry> current(w.currentEntry());
    return current && !current->values().empty() ? current->values()[0].stringValue() : "";
}

template <typename Flat>
std::vector<std::string> selectableRows(Flat& w)
{
    std::vector<std::string> out;
    // The count is read once; selecting by index never adds or removes entries, so it holds for
    // the whole loop.
    size_t n = w.entries()->size();
    for (size_t i = 0; i < n; ++i)
        if (w.setCurrentIndex(int(i)) && w.currentIndex() == int(i))
            out.push_back(w.currentID() + "=" + valueOf(w));
    return out;
}

// Walks the tree depth first, each parent before its kids, so a > q > g with sibling b yields "a",
// "a/q", "a/q/g", "b" when every path can be selected.
template <typename Tree, typename Entry>
void selectablePaths(Tree& w, std::vector<Entry*> const& level, std::vector<std::string> path,
                     std::vector<std::string>& out)
{
    for (Entry* e : level) {
        std::vector<std::string> here = path;
        here.push_back(e->entryID());
        // A path is kept only if selecting it succeeds and currentIDPath reads back exactly that
        // path.
        if (w.setCurrentIDPath(here) && w.currentIDPath() == here) {
            std::string joined;
            for (std::string const& id : here)
                joined += (joined.empty() ? "" : "/") + id;
            out.push_back(joined);
        }
        std::vector<Entry*> kids;
        // childAtIndex returns entries this walk owns; all kids are fetched first, recursed into,
        // and only then deleted.
        for (uint32_t i = 0; i < e->childCount(); ++i)
            kids.push_back(e->childAtIndex(i));
        selectablePaths(w, kids, here, out);
        for (Entry* k : kids)
            delete k;
    }
}

// Picks the walk by the control's dynamic type; flat controls return their rows at once, trees
// fill out with paths, and any other widget yields an empty list.
std::vector<std::string> selectable(nc::Widget& w)
{
    std::vector<std::string> out;
    if (auto* list = dynamic_cast<nc::ListView*>(&w))
        return selectableRows(*list);
    if (auto* menu = dynamic_cast<nc::PopupMenu*>(&w))
        return selectableRows(*menu);
    if (auto* box = dynamic_cast<nc::ComboBox*>(&w))
        return selectableRows(*box);
    if (auto* columns = dynamic_cast<nc::ColumnView*>(&w))
        return selectableRows(*columns);
    if (auto* tree = dynamic_cast<nc::HierarchicalView*>(&w))
        selectablePaths(*tree, *tree->entries(), {}, out);
    if (auto* tree = dynamic_cast<nc::HierarchicalColumnView*>(&w))
        selectablePaths(*tree, *tree->entries(), {}, out);
    return out;
}

// A reference dynamic_cast throws std::bad_cast if a step of a ListView row is run on another
// control.
nc::ListView& list(nc::Widget& w) { return dynamic_cast<nc::ListView&>(w); }

nc::ListView* listOf(PlainWindow& pw, std::vector<nc::ListEntry> const& entries, int index)
{
    // The view is handed to the window here but the caller still deletes it; the first test
    // removes it from the window first.
    auto* v = new nc::ListView(nc::Rect(0, 0, 200, 150), entries, index);
    pw.add(*v);
    return v;
}

nc::PopupMenu* menuOf(PlainWindow& pw, std::vector<nc::ListEntry> const& entries, int index)
{
    auto* m = new nc::PopupMenu(nc::Point(10, 10), 100, entries, index);
    pw.add(*m);
    return m;
}

// Expected to succeed on each pop-up menu it is run on, including one whose entry carries the
// blank entry's ID.
void deselectingTheUnknownEntry(nc::Widget& w) { EXPECT_TRUE(dynamic_cast<nc::PopupMenu&>(w).deselectUnknownEntry()); }

// Every list entry of the tables carries a null third argument and true, so cases differ only by
// ID and value.
nc::ListEntry entry(std::string const& id, std::string const& value) { return nc::ListEntry(id, value, nullptr, true); }

// removeEntry copies the removed entry into out and must report success; the copy is dropped.
Step removing(std::string const& id)
{
    return [id](nc::Widget& w) {
        nc::ListEntry out;
        EXPECT_TRUE(list(w).removeEntry(id, out));
    };
}

// A tree a > c > d shown whole once, then collapsed: a path selection opens a and c again,
// running the expansion callback, which replaces the entries (once) by a single entry x.
template <typename Tree, typename Entry>
Tree* collapsedTree(PlainWindow& pw, Tree* v)
{
    pw.add(*v);
    // If the platform widget is not the outline scroll view, the tree is returned without the
    // collapse and callback, leaving only the selection checks.
    auto* scroll = dynamic_cast<__x3b1d7e42CocoaOutlineScrollView*>(v->platformWidget());
    NSOutlineView* olv = scroll ? scroll->outlineView() : nullptr;
    if (!olv)
        return v;
    // a and c start expanded, so a, c and d each take a row.
    EXPECT_EQ(3, olv->numberOfRows());
    // Row 1 (c) is collapsed before row 0 (a), so both parents are closed and a path selection
    // must open a and then c.
    EXPECT_TRUE(ak::clickDisclosureTriangle(olv, 1));
    EXPECT_TRUE(ak::clickDisclosureTriangle(olv, 0));
    EXPECT_EQ(1, olv->numberOfRows());
    // Static, so the counts outlive this call; the callback runs later, during a step.
    static Counts counts;
    // Shared so every copy of the callback sees one flag: the entries are replaced by the first
    // expansion only, and later expansions change nothing.
    auto replaced = std::make_shared<bool>(false);
    v->setExpansionCallback(CountingCallback(&counts, [v, replaced] {
        if (!*replaced) {
            *replaced = true;
            // The entries are replaced while the path selection is still opening a > c, which is
            // why every tree case expects the selection to fail and only "x" to be left.
            v->setEntries({node<Entry>("x", false)});
        }
    }));
    return v;
}

template <typename Entry>
std::vector<Entry> acd()
{
    // a > c > d with a and c expanded and d a closed leaf, the shape collapsedTree expects to show
    // as three rows.
    return {node<Entry>("a", true, {node<Entry>("c", true, {node<Entry>("d", false)})})};
}

nc::HierarchicalView* tree(PlainWindow& pw)
{
    auto* v = new nc::HierarchicalView(nc::Rect(0, 0, 200, 150), acd<nc::TreeEntry>(), std::vector<int>{});
    return collapsedTree<nc::HierarchicalView, nc::TreeEntry>(pw, v);
}

nc::HierarchicalColumnView* columnTree(PlainWindow& pw)
{
    // Two columns, matching the two values each node carries.
    auto* v = new nc::HierarchicalColumnView(nc::Rect(0, 0, 250, 150), uint16_t(2), acd<nc::TreeColumnEntry>(),
                                             std::vector<int>{});
    return collapsedTree<nc::HierarchicalColumnView, nc::TreeColumnEntry>(pw, v);
}

template <typename Tree>
Tree& as(nc::Widget& w)
{
    return dynamic_cast<Tree&>(w);
}

std::vector<Case> cases()
{
    // One ListEntry placed at two positions of the same list in the first two cases.
    nc::ListEntry same = entry("s", "S");
    // A plug-in entry with this ID is kept as the plug-in's own, so it must survive deselecting
    // the unknown entry and show as "=mine" afterwards.
    std::string blankID = nuv::plugin::PopupMenu::blankEntryID;
    return {
        {"one entry at two rows, removed by its ID",
         [same](PlainWindow& pw) { return listOf(pw, {same, same}, -1); }, {removing("s")}, {"s=S"}},
        {"one entry at two rows, the last popped",
         [same](PlainWindow& pw) { return listOf(pw, {same, entry("u", "U"), same}, 2); },
         {[](nc::Widget& w) {
             // The pop takes the entry at index 2, which is also the selected one; the copy at
             // index 0 and u stay.
             nc::ListEntry out;
             EXPECT_TRUE(list(w).popEntry(out));
         }},
         {"s=S", "u=U"}},
        {"an entry renamed in place, then a new entry of its old ID pushed and removed",
         [](PlainWindow& pw) { return listOf(pw, {entry("p", "P"), entry("a", "A")}, -1); },
         {removing("p"), [](nc::Widget& w) { (*list(w).entries())[0]->setEntryID("z"); },
          [](nc::Widget& w) { EXPECT_TRUE(list(w).pushEntry(entry("a", "new A"))); }, removing("a")},
         {"z=A"}},
        {"the first of two entries of one ID removed",
         [](PlainWindow& pw) { return listOf(pw, {entry("a", "first"), entry("a", "second")}, -1); }, {removing("a")},
         {"a=second"}},
        {"a plug-in entry with the blank entry's ID, after deselecting the unknown entry",
         [blankID](PlainWindow& pw) { return menuOf(pw, {entry(blankID, "mine"), entry("b", "B")}, 1); },
         {deselectingTheUnknownEntry, [](nc::Widget& w) {
              // entries() gives the control's own handles; both entries, the plug-in's first, must
              // still be there after the deselect.
              std::vector<nc::ListEntry*> const* held = dynamic_cast<nc::PopupMenu&>(w).entries();
              ASSERT_EQ(2u, held->size());
              EXPECT_EQ("mine", (*held)[0]->value());
          }},
         {blankID + "=mine", "b=B"}},
        {"a plug-in entry with the blank entry's ID, then the entries replaced",
         [blankID](PlainWindow& pw) { return menuOf(pw, {entry("b", "B"), entry(blankID, "mine")}, 0); },
         {deselectingTheUnknownEntry,
          [](nc::Widget& w) { dynamic_cast<nc::PopupMenu&>(w).setEntries({entry("c", "C")}); }},
         {"c=C"}},
        {"a tree's entries replaced by the expansion a selection by ID path runs", tree,
         {[](nc::Widget& w) { EXPECT_FALSE(as<nc::HierarchicalView>(w).setCurrentIDPath({"a", "c", "d"})); }},
         {"x"}},
        {"a tree's entries replaced by the expansion a selection by index path runs", tree,
         {[](nc::Widget& w) { EXPECT_FALSE(as<nc::HierarchicalView>(w).setCurrentIndexPath({0, 0, 0})); }},
         {"x"}},
        {"a tree's entries replaced by the expansion a selection by value path runs", tree,
         {[](nc::Widget& w) { EXPECT_FALSE(as<nc::HierarchicalView>(w).setCurrentValuePath({"Va", "Vc", "Vd"})); }},
         {"x"}},
        {"a column tree's entries replaced by the expansion a selection by ID path runs", columnTree,
         {[](nc::Widget& w) { EXPECT_FALSE(as<nc::HierarchicalColumnView>(w).setCurrentIDPath({"a", "c", "d"})); }},
         {"x"}},
        {"a column tree's entries replaced by the expansion a selection by index path runs", columnTree,
         {[](nc::Widget& w) { EXPECT_FALSE(as<nc::HierarchicalColumnView>(w).setCurrentIndexPath({0, 0, 0})); }},
         {"x"}},
    };
}

}  // namespace

// Each row builds its control, draws it, runs each step with a redraw after it, then compares what
// can still be selected with the row's list.
TEST_F(EntriesStillHeld, NoControlFreesARecordOrItemItStillHolds)
{
    for (Case const& c : cases()) {
        SCOPED_TRACE(c.what);
        // A fresh window per row, so no row's control or entries stay around for the next one.
        PlainWindow pw(2, NSMakeRect(100, 100, 300, 250));
        pw.makeKey();
        std::unique_ptr<nc::Widget> widget(c.make(pw));
        // Drawn before any step, so every row already has its item when the first step changes the
        // entries.
        pw.ns->display();
        for (Step const& step : c.steps) {
            step(*widget);
            pw.ns->display();
        }
        // Selecting each entry also makes the control read every record it holds once more.
        EXPECT_EQ(c.selectable, selectable(*widget));
        pw.ns->display();
        // Removed from the window before the unique_ptr deletes the control at the end of the
        // iteration.
        pw.remove(*widget);
    }
}

namespace {

// A control of the table below as the plug-in holds it: a widget in the window, or a flyout on a
// panel.
struct Held {
    // Set for controls in the window; the flyout rows leave it null and use panel and flyout
    // instead.
    std::unique_ptr<nc::Widget> widget;
    std::unique_ptr<nc::Panel> panel;
    // Members are destroyed in reverse order, so the flyout goes before the panel it was set on,
    // and both before any widget.
    std::unique_ptr<nc::Flyout> flyout;
};

// A Flyout is read from flyout; every other control is cast from widget, and a reference cast
// throws std::bad_cast on a mismatch.
template <typename Control>
Control& of(Held& h)
{
    if constexpr (std::is_same<Control, nc::Flyout>::value)
        return *h.flyout;
    else
        return dynamic_cast<Control&>(*h.widget);
}

// One step of the second table, given the whole Held so it can reach a flyout as well as a widget.
typedef std::function<void(Held&)> Use;

struct OwnHandleCase {
    std::string what;
    std::function<Held(PlainWindow&)> make;
    std::vector<Use> steps;
    // As in the table above; a flyout's entries are those its panel's items choose.
    std::vector<std::string> selectable;
};

// Whether a click on the row's disclosure triangle collapsed or expanded it; a click that changed
// nothing is given once more.
bool toggled(NSOutlineView* olv, NSInteger row)
{
    // The state before any click, so a click that changed nothing can be told apart from one that
    // did.
    bool expanded = olv->isItemExpanded(olv->itemAtRow(row));
    // At most two clicks; false if a click fails or neither changes the row, as for a leaf row.
    for (int click = 0; click < 2; ++click) {
        if (!ak::clickDisclosureTriangle(olv, row))
            return false;
        if (olv->isItemExpanded(olv->itemAtRow(row)) != expanded)
            return true;
    }
    return false;
}

// As a user would: the window drawn, then every row clicked (and its disclosure triangle twice,
// so that the entry is told of a collapse and an expansion) or every item chosen.
void useEveryRow(Held& h, PlainWindow& pw, host::Host& host)
{
    // Drawn first, so every row's item exists before it is clicked or chosen.
    pw.ns->display();
    if (h.flyout) {
        AIPanelRef panel = h.panel->platformPanel();
        // Separators and disabled items are skipped, and each remaining item chosen must be
        // accepted by the host.
        for (host::FlyoutMenuItem const& item : host.flyoutItems(panel)) {
            if (!item.separator && item.enabled) {
                EXPECT_TRUE(host.chooseFlyoutItem(panel, item.id));
            }
        }
        return;
    }
    NSView* view = h.widget->platformWidget();
    if (auto* scroll = dynamic_cast<__x3b1d7e42CocoaOutlineScrollView*>(view)) {
        NSOutlineView* olv = scroll->outlineView();
        // The row count is read again each pass, since clicking a disclosure triangle adds or
        // removes rows below it.
        for (NSInteger row = 0; olv && row < olv->numberOfRows(); ++row) {
            EXPECT_TRUE(ak::clickRow(olv, row));
            // A second toggle puts the row back, so the rows after it keep their positions for the
            // rest of the loop; a leaf row gets only the row click.
            if (toggled(olv, row)) {
                EXPECT_TRUE(toggled(olv, row));
            }
            pw.ns->display();
        }
    } else if (auto* popUp = dynamic_cast<NSPopUpButton*>(view)) {
        // Pop-up buttons and combo boxes have each item chosen in turn, with a redraw after each;
        // any other view is only drawn.
        for (NSInteger i = 0; i < popUp->numberOfItems(); ++i) {
            ak::choosePopUpItem(popUp, i);
            pw.ns->display();
        }
    } else if (auto* box = dynamic_cast<NSComboBox*>(view)) {
        for (NSInteger i = 0; i < box->numberOfItems(); ++i) {
            ak::pickComboBoxItem(box, i);
            pw.ns->display();
        }
    }
}

std::vector<std::string> selectable(Held& h, host::Host& host)
{
    // Controls in the window use the walk of the first table.
    if (!h.flyout)
        return selectable(*h.widget);
    std::vector<std::string> out;
    AIPanelRef panel = h.panel->platformPanel();
    // Every flyout item is tried, separators and disabled ones too; only those the host accepts
    // add the flyout's ID and value.
    for (host::FlyoutMenuItem const& item : host.flyoutItems(panel))
        if (host.chooseFlyoutItem(panel, item.id))
            out.push_back(h.flyout->currentID() + "=" + h.flyout->currentValue());
    return out;
}

template <typename Widget>
Held inWindow(PlainWindow& pw, Widget* w)
{
    // Added to the window, then owned by the Held; panel and flyout stay null.
    pw.add(*w);
    Held h;
    h.widget.reset(w);
    return h;
}

// The three entries each flat control starts with, a selected at index 0.
std::vector<nc::ListEntry> abc() { return {entry("a", "A"), entry("b", "B"), entry("c", "C")}; }

template <typename Control>
std::function<Held(PlainWindow&)> flat();

template <>
std::function<Held(PlainWindow&)> flat<nc::ListView>()
{
    return [](PlainWindow& pw) { return inWindow(pw, new nc::ListView(nc::Rect(0, 0, 200, 150), abc(), 0)); };
}

template <>
std::function<Held(PlainWindow&)> flat<nc::PopupMenu>()
{
    return [](PlainWindow& pw) { return inWindow(pw, new nc::PopupMenu(nc::Point(10, 10), 100, abc(), 0)); };
}

template <>
std::function<Held(PlainWindow&)> flat<nc::ComboBox>()
{
    return [](PlainWindow& pw) { return inWindow(pw, new nc::ComboBox(nc::Point(10, 10), 100, abc(), 0)); };
}

template <>
std::function<Held(PlainWindow&)> flat<nc::Flyout>()
{
    // The window is unused: the flyout lives on a panel, and both are kept in the Held until the
    // row ends.
    return [](PlainWindow&) {
        Held h;
        h.panel.reset(new nc::Panel("Held", nc::Size(240, 200), false, false, nc::ImageIDs()));
        h.flyout.reset(new nc::Flyout(abc()));
        // The flyout is set on the panel, whose platform panel is then where the host lists and
        // chooses its items.
        h.panel->setFlyoutMenu(*h.flyout);
        return h;
    };
}

// The control's own handle at index is given another entry; nothing else holds the old one.
template <typename Control, typename Entry>
Use reassigning(size_t index, Entry fresh)
{
    return [index, fresh](Held& h) {
        std::vector<Entry*> const* own = of<Control>(h).entries();
        // ASSERT_LT leaves only this lambda on failure; otherwise the entry the handle points at
        // is overwritten in place, and the pointer in the control's vector stays the same.
        ASSERT_LT(index, own->size());
        *(*own)[index] = fresh;
    };
}

template <typename Control>
Use updating()
{
    // The update is what makes the control show its handles' entries, as the expected lists show.
    return [](Held& h) { of<Control>(h).update(); };
}

// Until the update the control shows, finds and selects the entry it was handed at the reassigned
// position; the update shows the handle's new entry there.
template <typename Control>
std::vector<Use> flatDoors()
{
    // Trace for a, b, c: handle 0 becomes x; the control still finds a; d is pushed; b is removed;
    // the update then shows x, c, d, the xcd list.
    std::vector<Use> uses{reassigning<Control>(0, entry("x", "X")), [](Held& h) {
                              Control& c = of<Control>(h);
                              std::unique_ptr<nc::ListEntry> current(c.currentEntry());
                              // The result is dropped; the call is there to make the control read
                              // its current entry.
                              c.currentID();
                              EXPECT_TRUE(c.hasEntry("a"));
                          }};
    // Flyouts have no selection step, so their rows run only the other steps.
    if constexpr (!std::is_same<Control, nc::Flyout>::value)
        uses.push_back([](Held& h) {
            Control& c = of<Control>(h);
            EXPECT_TRUE(c.setCurrentID("a"));
            EXPECT_EQ("a", c.currentID());
            EXPECT_TRUE(c.setCurrentValue("A"));
            EXPECT_TRUE(c.setCurrentIndex(0));
            std::unique_ptr<nc::ListEntry> current(c.currentEntry());
            ASSERT_NE(nullptr, current);
            EXPECT_EQ("a", current->entryID());
        });
    // Pushing must succeed with the handle already reassigned but not yet shown.
    uses.push_back([](Held& h) { EXPECT_TRUE(of<Control>(h).pushEntry(entry("d", "D"))); });
    uses.push_back([](Held& h) {
        nc::ListEntry out;
        // The removed entry comes back with the value it was handed, B, though its neighbour's
        // handle was reassigned.
        EXPECT_TRUE(of<Control>(h).removeEntry("b", out));
        EXPECT_EQ("B", out.value());
    });
    uses.push_back(updating<Control>());
    return uses;
}

// A handle emptied leaves its position at the update; a pop takes the entry shown last.
template <typename Control>
std::vector<Use> flatPop()
{
    // Trace for a, b, c: handle 1 is emptied, handle 2 becomes x, the pop still returns c as last
    // shown, and after the update only a is left, so only "a=A" is selectable.
    return {reassigning<Control>(1, nc::ListEntry()), reassigning<Control>(2, entry("x", "X")),
            [](Held& h) {
                nc::ListEntry out;
                EXPECT_TRUE(of<Control>(h).popEntry(out));
                EXPECT_EQ("c", out.entryID());
            },
            updating<Control>()};
}

template <typename Entry>
std::vector<Entry> aPQGb()
{
    // a holds p and q, q holds g, b is a closed leaf; a and q start expanded.
    return {node<Entry>("a", true, {node<Entry>("p", false), node<Entry>("q", true, {node<Entry>("g", false)})}),
            node<Entry>("b", false)};
}

template <typename Tree, typename Entry>
Held treeOf(PlainWindow& pw);

template <>
Held treeOf<nc::HierarchicalView, nc::TreeEntry>(PlainWindow& pw)
{
    return inWindow(pw,
                    new nc::HierarchicalView(nc::Rect(0, 0, 200, 150), aPQGb<nc::TreeEntry>(), std::vector<int>{0}));
}

template <>
Held treeOf<nc::HierarchicalColumnView, nc::TreeColumnEntry>(PlainWindow& pw)
{
    return inWindow(pw, new nc::HierarchicalColumnView(nc::Rect(0, 0, 250, 150), uint16_t(2),
                                                       aPQGb<nc::TreeColumnEntry>(), std::vector<int>{0}));
}

template <typename Tree, typename Entry>
std::vector<Use> treeDoors()
{
    // Top handle 0 becomes x > y; before the update a > q > g is still found and selected and
    // index path {0, 0} still gives p; after it the paths are x, x/y and b.
    return {reassigning<Tree>(0, node<Entry>("x", true, {node<Entry>("y", false)})),
            [](Held& h) {
                Tree& t = of<Tree>(h);
                // Result dropped; the call makes the tree read its current path.
                t.currentIDPath();
                std::unique_ptr<Entry> current(t.currentEntry());
                EXPECT_TRUE(t.hasEntry({"a", "q", "g"}));
                EXPECT_TRUE(t.setCurrentIDPath({"a", "q", "g"}));
                EXPECT_EQ((std::vector<std::string>{"a", "q", "g"}), t.currentIDPath());
                EXPECT_TRUE(t.setCurrentIndexPath({0, 0}));
                current.reset(t.currentEntry());
                ASSERT_NE(nullptr, current);
                EXPECT_EQ("p", current->entryID());
            },
            updating<Tree>()};
}

// The kid p renamed to its sibling's ID, shown so, then the sibling popped and let go.
template <typename Tree, typename Entry>
std::vector<Use> renamedThenPopped()
{
    return {[](Held& h) {
                // childAtIndex hands back an entry this step frees, yet the rename shows in the
                // tree: the expected paths list a/q where p was.
                std::unique_ptr<Entry> p((*of<Tree>(h).entries())[0]->childAtIndex(0));
                p->setEntryID("q");
            },
            [](Held& h) {
                of<Tree>(h).update();
                Entry popped;
                // The pop takes a's last kid, the original q with its kid g, so after the update
                // a/q/g is gone and a/q is the renamed p.
                EXPECT_TRUE((*of<Tree>(h).entries())[0]->popChild(popped));
                EXPECT_EQ("q", popped.entryID());
            },
            updating<Tree>()};
}

// A single value, "V" plus the ID, for the one column of columnsOf.
nc::ColumnEntry column(std::string const& id) { return nc::ColumnEntry(id, {nc::EntryValue("V" + id)}, {}, true); }

Held columnsOf(PlainWindow& pw)
{
    return inWindow(pw, new nc::ColumnView(nc::Rect(0, 0, 250, 150), uint16_t(1),
                                           std::vector<nc::ColumnEntry>{column("a"), column("b"), column("c")}, 0));
}

std::vector<Use> columnDoors()
{
    // Handle 0 becomes x; a is still found and selected until the update, after which the rows
    // read x, b, c with their "V" values.
    return {reassigning<nc::ColumnView>(0, column("x")),
            [](Held& h) {
                nc::ColumnView& c = of<nc::ColumnView>(h);
                // Result dropped; the call makes the view read its current entry.
                c.currentID();
                EXPECT_TRUE(c.setCurrentID("a"));
                EXPECT_EQ("a", c.currentID());
                EXPECT_TRUE(c.setCurrentIndex(0));
                std::unique_ptr<nc::ColumnEntry> current(c.currentEntry());
                ASSERT_NE(nullptr, current);
                EXPECT_EQ("a", current->entryID());
            },
            updating<nc::ColumnView>()};
}

Held fontMenuOf(PlainWindow& pw)
{
    // The menu starts from the first installed font name.
    std::unique_ptr<nc::Font> font = nc::Illustrator::instance()->fontWithName(host::installedFontNames()[0]);
    return inWindow(pw, new nc::PopupMenu(nc::PopupMenu::FontMenu(nc::Point(10, 10), 100, *font)));
}

// Handle 0 is replaced by mine, so the first distinct font name is skipped and later repeats are
// dropped: names A, B, B, C give mine=Mine, B=B, C=C.
std::vector<std::string> fontMenuAfterMine()
{
    std::vector<std::string> out{"mine=Mine"};
    std::set<std::string> seen;
    for (std::string const& name : host::installedFontNames())
        if (seen.insert(name).second && seen.size() > 1)
            out.push_back(name + "=" + name);
    return out;
}

std::vector<OwnHandleCase> ownHandleCases()
{
    // Static, so their addresses stay valid as user data after this function returns and for every
    // row run.
    static int mine = 0, theirs = 0;
    typedef nc::HierarchicalView Tree;
    typedef nc::HierarchicalColumnView ColumnTree;
    typedef nc::TreeEntry TE;
    typedef nc::TreeColumnEntry TCE;
    // What each flatDoors row leaves after its update: x in a's place, b removed, d pushed.
    std::vector<std::string> const xcd{"x=X", "c=C", "d=D"};
    return {
        {"a list view's own handle reassigned", flat<nc::ListView>(), flatDoors<nc::ListView>(), xcd},
        {"a list view's own handles emptied and reassigned, then the last popped", flat<nc::ListView>(),
         flatPop<nc::ListView>(), {"a=A"}},
        {"a pop-up menu's own handle reassigned", flat<nc::PopupMenu>(), flatDoors<nc::PopupMenu>(),
         xcd},
        {"a pop-up menu's own handles emptied and reassigned, then the last popped", flat<nc::PopupMenu>(),
         flatPop<nc::PopupMenu>(), {"a=A"}},
        {"a pop-up menu's own handle reassigned, then the unknown entry selected and deselected",
         flat<nc::PopupMenu>(),
         {reassigning<nc::PopupMenu>(0, entry("x", "X")),
          [](Held& h) { EXPECT_TRUE(of<nc::PopupMenu>(h).selectUnknownEntry()); },
          [](Held& h) { EXPECT_TRUE(of<nc::PopupMenu>(h).deselectUnknownEntry()); }, updating<nc::PopupMenu>()},
         {"x=X", "b=B", "c=C"}},
        {"a combo box's own handle reassigned", flat<nc::ComboBox>(), flatDoors<nc::ComboBox>(),
         xcd},
        {"a combo box's own handles emptied and reassigned, then the last popped", flat<nc::ComboBox>(),
         flatPop<nc::ComboBox>(), {"a=A"}},
        {"a panel's flyout menu's own handle reassigned", flat<nc::Flyout>(), flatDoors<nc::Flyout>(),
         xcd},
        {"a panel's flyout menu's own handles emptied and reassigned, then the last popped", flat<nc::Flyout>(),
         flatPop<nc::Flyout>(), {"a=A"}},
        {"a column view's own handle reassigned", columnsOf, columnDoors(), {"x=Vx", "b=Vb", "c=Vc"}},
        {"a tree's own top handle reassigned", treeOf<Tree, TE>, treeDoors<Tree, TE>(), {"x", "x/y", "b"}},
        {"a column tree's own top handle reassigned", treeOf<ColumnTree, TCE>, treeDoors<ColumnTree, TCE>(),
         {"x", "x/y", "b"}},
        {"a tree's kid renamed to its sibling's ID, then the sibling popped", treeOf<Tree, TE>,
         renamedThenPopped<Tree, TE>(), {"a", "a/q", "b"}},
        {"a column tree's kid renamed to its sibling's ID, then the sibling popped", treeOf<ColumnTree, TCE>,
         renamedThenPopped<ColumnTree, TCE>(), {"a", "a/q", "b"}},
        {"a font menu given the plug-in's user data through its own handles", fontMenuOf,
         {reassigning<nc::PopupMenu>(0, nc::ListEntry("mine", "Mine", &mine, true)),
          [](Held& h) { (*of<nc::PopupMenu>(h).entries())[1]->setUserData(&theirs); }, updating<nc::PopupMenu>()},
         fontMenuAfterMine()},
    };
}

}  // namespace

TEST_F(EntriesStillHeld, NoControlFreesARecordItShowsWhenItsOwnHandleOrAKidLetsGo)
{
    // As the first test, except that every row is clicked, or every item chosen, before the first
    // step and after each step.
    for (OwnHandleCase const& c : ownHandleCases()) {
        SCOPED_TRACE(c.what);
        PlainWindow pw(2, NSMakeRect(100, 100, 300, 250));
        pw.makeKey();
        // The Held is moved out of make and owns the control, panel and flyout for the row.
        Held held = c.make(pw);
        useEveryRow(held, pw, host);
        for (Use const& step : c.steps) {
            step(held);
            useEveryRow(held, pw, host);
        }
        EXPECT_EQ(c.selectable, selectable(held, host));
        pw.ns->display();
        // Only a widget was added to the window; a flyout and its panel are freed with the Held.
        if (held.widget)
            pw.remove(*held.widget);
    }
}

namespace {

// One plug-in entry a > p shown by every control of a row of the table below.
template <typename Entry>
struct SharedTop {
    // a starts expanded with the one kid p; each row's lambdas reach this entry through one
    // shared_ptr.
    Entry top = node<Entry>("a", true, {node<Entry>("p", false)});
};

// One step of the third table, given every control of the row.
typedef std::function<void(std::vector<Held>&)> SharedUse;

struct SharingCase {
    std::string what;
    std::function<std::vector<Held>(PlainWindow&)> make;
    std::vector<SharedUse> steps;
    // The paths each control can select at the end.
    std::vector<std::string> selectable;
};

nc::HierarchicalView* treeOver(std::vector<nc::TreeEntry> const& entries, double left)
{
    return new nc::HierarchicalView(nc::Rect(left, 0, 180, 150), entries, std::vector<int>{});
}

nc::HierarchicalColumnView* treeOver(std::vector<nc::TreeColumnEntry> const& entries, double left)
{
    return new nc::HierarchicalColumnView(nc::Rect(left, 0, 180, 150), uint16_t(2), entries, std::vector<int>{});
}

template <typename Tree, typename Entry>
SharedUse pushingAKid(std::shared_ptr<SharedTop<Entry>> shared)
{
    // The kid is pushed on the shared entry itself, not through any control.
    return [shared](std::vector<Held>&) { EXPECT_TRUE(shared->top.pushChild(node<Entry>("k", false))); };
}

template <typename Tree, typename Entry>
SharedUse poppingTheKid(std::shared_ptr<SharedTop<Entry>> shared)
{
    return [shared](std::vector<Held>&) {
        Entry popped;
        // The pop must return k, the kid pushed in the step before.
        EXPECT_TRUE(shared->top.popChild(popped));
        EXPECT_EQ("k", popped.entryID());
    };
}

template <typename Tree>
SharedUse updatingTheFirst()
{
    // Only the first view is updated; the second is left to show the kid through its own rows.
    return [](std::vector<Held>& held) { of<Tree>(held[0]).update(); };
}

// A kid pushed and shown by the first view's update; the user closes and opens the parent in the
// second, which now shows it; the kid is popped and the first view updated.
template <typename Tree, typename Entry>
SharingCase twoViews(std::string const& what)
{
    auto shared = std::make_shared<SharedTop<Entry>>();
    return {what,
            [shared](PlainWindow& pw) {
                std::vector<Held> held;
                // The two views sit side by side, at 0 and 190, each 180 wide in a 420 wide
                // window.
                held.push_back(inWindow(pw, treeOver(std::vector<Entry>{shared->top}, 0)));
                held.push_back(inWindow(pw, treeOver(std::vector<Entry>{shared->top}, 190)));
                return held;
            },
            {[shared](std::vector<Held>& held) {
                 // After this step the first view shows k through its update, and useAll's close
                 // and open of a makes the second show it too.
                 pushingAKid<Tree, Entry>(shared)(held);
                 updatingTheFirst<Tree>()(held);
             },
             [shared](std::vector<Held>& held) {
                 // k is popped while the second view still shows it as a row; only the first view
                 // is updated before every row is used again.
                 poppingTheKid<Tree, Entry>(shared)(held);
                 updatingTheFirst<Tree>()(held);
             }},
            {"a", "a/p"}};
}

// A second view over the entry, made and deleted at once after a kid was pushed (a plug-in
// rebuilding its panel); the first view's rows show the kid after a close and open; it is popped.
template <typename Tree, typename Entry>
SharingCase madeAndDeleted(std::string const& what)
{
    auto shared = std::make_shared<SharedTop<Entry>>();
    return {what,
            [shared](PlainWindow& pw) {
                std::vector<Held> held;
                // Only one view is in the window; the second exists only inside the first step.
                held.push_back(inWindow(pw, treeOver(std::vector<Entry>{shared->top}, 0)));
                return held;
            },
            {[shared](std::vector<Held>& held) {
                 pushingAKid<Tree, Entry>(shared)(held);
                 // The second view is built over the entry and deleted at the end of this step,
                 // never added to the window.
                 std::unique_ptr<Tree> rebuilt(treeOver(std::vector<Entry>{shared->top}, 190));
             },
             poppingTheKid<Tree, Entry>(shared)},
            {"a", "a/p"}};
}

std::vector<SharingCase> sharingCases()
{
    // Each shape runs for both tree types, so every sharing row has a plain and a column variant.
    typedef nc::HierarchicalView Tree;
    typedef nc::HierarchicalColumnView ColumnTree;
    typedef nc::TreeEntry TE;
    typedef nc::TreeColumnEntry TCE;
    return {
        twoViews<Tree, TE>("two trees over one entry, a kid shown by the second after the first's update, popped"),
        twoViews<ColumnTree, TCE>(
            "two column trees over one entry, a kid shown by the second after the first's update, popped"),
        madeAndDeleted<Tree, TE>("a tree, a second over its entry made and deleted at once, a kid popped"),
        madeAndDeleted<ColumnTree, TCE>(
            "a column tree, a second over its entry made and deleted at once, a kid popped"),
    };
}

}  // namespace

TEST_F(EntriesStillHeld, NoRowReadsARecordAnotherControlLetGo)
{
    for (SharingCase const& c : sharingCases()) {
        SCOPED_TRACE(c.what);
        // Wider than the other windows, so both trees of a twoViews row fit side by side.
        PlainWindow pw(2, NSMakeRect(100, 100, 420, 250));
        pw.makeKey();
        std::vector<Held> held = c.make(pw);
        // Every control is used in turn after each step, so a row freed through one control is
        // read through the other.
        auto useAll = [&held, &pw, this] {
            for (Held& h : held)
                useEveryRow(h, pw, host);
        };
        useAll();
        for (SharedUse const& step : c.steps) {
            step(held);
            useAll();
        }
        for (Held& h : held)
            EXPECT_EQ(c.selectable, selectable(h, host));
        pw.ns->display();
        for (Held& h : held)
            pw.remove(*h.widget);
    }
}
