// The entries controls never free a record or an item they still hold: one entry at two rows, an
// entry renamed in place, a plug-in entry with the blank entry's ID, and entries replaced from an
// expansion callback while a selection by path opens the parents. The window is drawn after each
// step (the sanitizers watch every row's item), then each entry left is tried for selection.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/Sources/controls/nuvpluginPopupMenu.h"
#include "framework/cocoa/__x3b1d7e42CocoaOutlineScrollView.h"
#include "framework/cocoa/__x3b1d7e42CocoaOutlineView.h"
#include "framework/core/controls/PopupMenu.h"
#include "framework/core/lists/HierarchicalColumnView.h"
#include "framework/core/lists/HierarchicalView.h"
#include "framework/core/lists/ListView.h"
#include "platform/appkit/NSOutlineView.h"
#include "platform/appkit/NSWindow.h"
#include "platform/appkit/OutlineAutomation.h"
#include "tests/lists/ListFixture.h"
#include "tests/lists/PlainWindow.h"

namespace nc = nuv::core;

namespace {

class EntriesStillHeld : public ListTest {};

typedef std::function<void(nc::Widget&)> Step;

struct Case {
    std::string what;
    std::function<nc::Widget*(PlainWindow&)> make;
    std::vector<Step> steps;
    // "ID=value" of each entry that can be selected by index afterwards; "a/b" for each ID path
    // of a tree.
    std::vector<std::string> selectable;
};

template <typename Entry>
Entry node(std::string const& id, bool expanded, std::vector<Entry> kids = {});

template <>
nc::TreeEntry node(std::string const& id, bool expanded, std::vector<nc::TreeEntry> kids)
{
    nc::TreeEntry e(id, nc::EntryValue("V" + id), nullptr, true, expanded);
    for (nc::TreeEntry const& k : kids)
        e.pushChild(k);
    return e;
}

template <>
nc::TreeColumnEntry node(std::string const& id, bool expanded, std::vector<nc::TreeColumnEntry> kids)
{
    nc::TreeColumnEntry e(id, {nc::EntryValue("V" + id), nc::EntryValue("W" + id)}, {}, true, expanded);
    for (nc::TreeColumnEntry const& k : kids)
        e.pushChild(k);
    return e;
}

template <typename Flat>
std::vector<std::string> selectableRows(Flat& w)
{
    std::vector<std::string> out;
    size_t n = w.entries()->size();
    for (size_t i = 0; i < n; ++i)
        if (w.setCurrentIndex(int(i)) && w.currentIndex() == int(i))
            out.push_back(w.currentID() + "=" + w.currentValue());
    return out;
}

template <typename Tree, typename Entry>
void selectablePaths(Tree& w, std::vector<Entry*> const& level, std::vector<std::string> path,
                     std::vector<std::string>& out)
{
    for (Entry* e : level) {
        std::vector<std::string> here = path;
        here.push_back(e->entryID());
        if (w.setCurrentIDPath(here) && w.currentIDPath() == here) {
            std::string joined;
            for (std::string const& id : here)
                joined += (joined.empty() ? "" : "/") + id;
            out.push_back(joined);
        }
        std::vector<Entry*> kids;
        for (uint32_t i = 0; i < e->childCount(); ++i)
            kids.push_back(e->childAtIndex(i));
        selectablePaths(w, kids, here, out);
        for (Entry* k : kids)
            delete k;
    }
}

std::vector<std::string> selectable(nc::Widget& w)
{
    std::vector<std::string> out;
    if (auto* list = dynamic_cast<nc::ListView*>(&w))
        return selectableRows(*list);
    if (auto* menu = dynamic_cast<nc::PopupMenu*>(&w))
        return selectableRows(*menu);
    if (auto* tree = dynamic_cast<nc::HierarchicalView*>(&w))
        selectablePaths(*tree, *tree->entries(), {}, out);
    if (auto* tree = dynamic_cast<nc::HierarchicalColumnView*>(&w))
        selectablePaths(*tree, *tree->entries(), {}, out);
    return out;
}

nc::ListView& list(nc::Widget& w) { return dynamic_cast<nc::ListView&>(w); }

nc::ListView* listOf(PlainWindow& pw, std::vector<nc::ListEntry> const& entries, int index)
{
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

void deselectingTheUnknownEntry(nc::Widget& w) { EXPECT_TRUE(dynamic_cast<nc::PopupMenu&>(w).deselectUnknownEntry()); }

nc::ListEntry entry(std::string const& id, std::string const& value) { return nc::ListEntry(id, value, nullptr, true); }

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
    auto* scroll = dynamic_cast<__x3b1d7e42CocoaOutlineScrollView*>(v->platformWidget());
    NSOutlineView* olv = scroll ? scroll->outlineView() : nullptr;
    if (!olv)
        return v;
    EXPECT_EQ(3, olv->numberOfRows());
    EXPECT_TRUE(ak::clickDisclosureTriangle(olv, 1));
    EXPECT_TRUE(ak::clickDisclosureTriangle(olv, 0));
    EXPECT_EQ(1, olv->numberOfRows());
    static Counts counts;
    auto replaced = std::make_shared<bool>(false);
    v->setExpansionCallback(CountingCallback(&counts, [v, replaced] {
        if (!*replaced) {
            *replaced = true;
            v->setEntries({node<Entry>("x", false)});
        }
    }));
    return v;
}

template <typename Entry>
std::vector<Entry> acd()
{
    return {node<Entry>("a", true, {node<Entry>("c", true, {node<Entry>("d", false)})})};
}

nc::HierarchicalView* tree(PlainWindow& pw)
{
    auto* v = new nc::HierarchicalView(nc::Rect(0, 0, 200, 150), acd<nc::TreeEntry>(), std::vector<int>{});
    return collapsedTree<nc::HierarchicalView, nc::TreeEntry>(pw, v);
}

nc::HierarchicalColumnView* columnTree(PlainWindow& pw)
{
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
    nc::ListEntry same = entry("s", "S");
    std::string blankID = nuv::plugin::PopupMenu::blankEntryID;
    return {
        {"one entry at two rows, removed by its ID",
         [same](PlainWindow& pw) { return listOf(pw, {same, same}, -1); }, {removing("s")}, {"s=S"}},
        {"one entry at two rows, the last popped",
         [same](PlainWindow& pw) { return listOf(pw, {same, entry("u", "U"), same}, 2); },
         {[](nc::Widget& w) {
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

TEST_F(EntriesStillHeld, NoControlFreesARecordOrItemItStillHolds)
{
    for (Case const& c : cases()) {
        SCOPED_TRACE(c.what);
        PlainWindow pw(2, NSMakeRect(100, 100, 300, 250));
        pw.makeKey();
        std::unique_ptr<nc::Widget> widget(c.make(pw));
        pw.ns->display();
        for (Step const& step : c.steps) {
            step(*widget);
            pw.ns->display();
        }
        EXPECT_EQ(c.selectable, selectable(*widget));
        pw.ns->display();
        pw.remove(*widget);
    }
}
