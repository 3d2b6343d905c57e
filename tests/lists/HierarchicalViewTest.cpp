// The tree view: id and index paths, the silenced re-expanding reloads, user expansions and image
// clicks with their entries, selection by paths, update() with kids pushed or popped since, the
// scroller, copies and duplicates.
#include <memory>
#include <set>

#include "framework/Sources/lists/nuvpluginHierarchicalView.h"
#include "framework/Sources/lists/nuvpluginTreeEntryData.h"
#include "framework/cocoa/x3b1d7e42CocoaHierarchyView.h"
#include "framework/cocoa/x3b1d7e42CocoaTreeEntryData.h"
#include "framework/core/foundation/Callback.h"
#include "framework/core/lists/HierarchicalView.h"
#include "platform/appkit/NSIndexPath.h"
#include "platform/appkit/NSScrollView.h"
#include "platform/appkit/NSScroller.h"
#include "platform/appkit/NSWindow.h"
#include "platform/appkit/NSString.h"
#include "platform/appkit/OutlineAutomation.h"
#include "platform/host/AppContextSuite.h"
#include "tests/lists/ListFixture.h"
#include "tests/lists/PlainWindow.h"

using nuv::core::EntryValue;
using nuv::core::HierarchicalView;
using nuv::core::ImageIDs;
using nuv::core::Rect;
using nuv::core::TreeEntry;

namespace {

// Fixture whose helpers reach the outline view behind a tree view and write its rows from column 0
// only.
class HierarchicalViewTest : public ListTest {
protected:
    // Gives null when the widget's platform widget is not the hierarchy view's scroll class.
    static x3b1d7e42CocoaHierarchyOutlineView* olv(nuv::core::Widget const& w)
    {
        auto* scroll = dynamic_cast<x3b1d7e42CocoaHierarchyView*>(w.platformWidget());
        return scroll ? scroll->olv() : nullptr;
    }
    static std::string rows(nuv::core::Widget const& w)
    {
        std::string out;
        NSOutlineView* o = olv(w);
        for (NSInteger r = 0; r < o->numberOfRows(); ++r) {
            NSCell* cell = o->preparedCellAtColumn_row(0, r);
            std::string v = cell && cell->stringValue() ? cell->stringValue()->UTF8String() : "";
            // Each row is its level in dots, then its value and ";", so a(b) expanded shows
            // "Va;.Vb;".
            out += std::string(size_t(o->levelForRow(r)), '.') + v + ";";
        }
        return out;
    }
};

// The value is "V" + id, or "" for an empty id. The single data pointer becomes the entry's user
// data.
TreeEntry node(std::string const& id, std::vector<TreeEntry> kids = {}, bool expanded = false, void* data = nullptr)
{
    TreeEntry e(id, EntryValue(id.empty() ? "" : "V" + id), data, true, expanded);
    for (TreeEntry const& k : kids)
        e.pushChild(k);
    return e;
}

// Turns a null string, or one with no UTF-8 form, into "".
std::string utf8(NSString* s) { return s && s->UTF8String() ? s->UTF8String() : ""; }

// Callback target that counts its runs and keeps what the view gave during the call. It also
// records whether the entry was already marked expanded then, and how many host contexts were
// open.
struct Probe {
    HierarchicalView* view = nullptr;
    int runs = 0;
    std::unique_ptr<TreeEntry> entry;
    // Read inside the callback, so it shows the flag as the view had written it before the call.
    bool expandedThen = false;
    size_t contexts = 0;
    void expansion()
    {
        ++runs;
        entry.reset(view->expansionEntry());
        expandedThen = entry && entry->expanded();
        contexts = host::openContexts();
    }
    void click()
    {
        ++runs;
        entry.reset(view->clickedImageEntry());
        contexts = host::openContexts();
    }
};

TEST_F(HierarchicalViewTest, ItemsCarryIdAndIndexPathsAndDistinctEntriesNeverShareOne)
{
    // a(b(c)) expanded all the way, a top-level "a/b", and two top-level entries "d".
    HierarchicalView v(Rect(0, 0, 200, 300),
                       {node("a", {node("b", {node("c")}, true), node("x\\y")}, true), node("a/b"), node("d"), node("d")},
                       std::vector<int>{});
    // Rows for a(b(c), x\y) expanded, then a/b, d and d, each value "V" + id.
    EXPECT_EQ("Va;.Vb;..Vc;.Vx\\y;Va/b;Vd;Vd;", rows(v));
    NSOutlineView* o = olv(v);
    // Each case pairs a row with the item's id path and index path. In an id path "/" separates
    // ids, and a backslash or slash inside an id is escaped with a backslash, so x\y becomes
    // "x\\y" and a/b becomes "a\/b".
    struct Case {
        NSInteger row;
        std::string idPath;
        std::vector<NSUInteger> indexPath;
    } cases[] = {
        {2, "/a/b/c", {0, 0, 0}},
        {3, "/a/x\\\\y", {0, 1}},
        {4, "/a\\/b", {1}},
        {5, "/d", {2}},
    };
    for (Case const& c : cases) {
        auto* item = dynamic_cast<x3b1d7e42CocoaTreeEntryData*>(o->itemAtRow(c.row));
        ASSERT_NE(nullptr, item) << c.row;
        EXPECT_EQ(c.idPath, utf8(item->idPath()));
        NSIndexPath* p = item->indexPath();
        ASSERT_EQ(c.indexPath.size(), p->length());
        for (size_t i = 0; i < c.indexPath.size(); ++i)
            EXPECT_EQ(c.indexPath[i], p->indexAtPosition(i));
    }
    // Every row its own item, naming its own record.
    std::set<NSObject*> items;
    for (NSInteger r = 0; r < o->numberOfRows(); ++r)
        items.insert(o->itemAtRow(r));
    // One distinct item per row, so the two "d" rows do not share an item even though they share
    // an id.
    EXPECT_EQ(size_t(o->numberOfRows()), items.size());
    EXPECT_TRUE(v.setCurrentIndexPath({3}));
    // Index path {3} is the second "d", which is row 6.
    EXPECT_EQ(6, o->selectedRow());
    EXPECT_EQ((std::vector<int>{3}), v.currentIndexPath());
}

TEST_F(HierarchicalViewTest, ReloadsExpandAgainWithoutReportingAndUserExpansionsAreReported)
{
    TreeEntry a = node("a", {node("b", {node("c")}, true)}, true);
    // h is collapsed, but its kid k is marked expanded, so k can open later without the user
    // touching it.
    TreeEntry hidden = node("h", {node("k", {node("l")}, true)}, false);
    TreeEntry m = node("m", {node("n")});
    HierarchicalView v(Rect(0, 0, 200, 300), {a, hidden, m}, std::vector<int>{});
    Probe probe;
    probe.view = &v;
    v.setExpansionCallback(nuv::core::__Callback<Probe>(&probe, &Probe::expansion));
    EXPECT_EQ("Va;.Vb;..Vc;Vh;Vm;", rows(v));
    PlainWindow pw(2, NSMakeRect(100, 100, 300, 400));
    pw.add(v);
    pw.makeKey();
    // A reload, a theme change: m, marked expanded since, opens; nothing is reported.
    v.update();
    // m is marked expanded only after update(). It is the brightness reload for the dark theme
    // that shows m's kid n.
    m.setExpanded(true);
    host::setUIThemeDark(true);
    nuv::core::__accessImpl(v)->_adjustBrightness();
    EXPECT_EQ("Va;.Vb;..Vc;Vh;Vm;.Vn;", rows(v));
    EXPECT_EQ(0, probe.runs);
    // k was never shown, and it still keeps its expanded flag.
    std::unique_ptr<TreeEntry> k(hidden.childAtIndex(0));
    EXPECT_TRUE(k->expanded());

    // The user expands h: the flag is written and the callback runs once, in a host context.
    ASSERT_TRUE(ak::clickDisclosureTriangle(olv(v), 3));
    EXPECT_EQ(1, probe.runs);
    ASSERT_NE(nullptr, probe.entry);
    EXPECT_EQ(hidden, *probe.entry);
    EXPECT_TRUE(probe.expandedThen);
    // The callback ran inside at least one open host context.
    EXPECT_GE(probe.contexts, 1u);
    EXPECT_TRUE(hidden.expanded());
    EXPECT_EQ(nullptr, v.expansionEntry());
    // The implementation records itself as the last widget that reported an expansion.
    EXPECT_EQ(nuv::core::__accessImpl(v), nuv::plugin::Widget::_lastEntryExpansionWidget);
    ASSERT_TRUE(ak::clickDisclosureTriangle(olv(v), 0));
    EXPECT_EQ(2, probe.runs);
    EXPECT_FALSE(a.expanded());
    // After the user opens h, k shows but stays closed even though it is marked expanded; the
    // reload below opens it.
    EXPECT_EQ("Va;Vh;.Vk;Vm;.Vn;", rows(v));
    // k, marked expanded, opens at the next reload, unreported.
    v.update();
    EXPECT_EQ("Va;Vh;.Vk;..Vl;Vm;.Vn;", rows(v));
    EXPECT_EQ(2, probe.runs);
    // A leaf shows no triangle, expanded or not.
    std::unique_ptr<TreeEntry> l(k->childAtIndex(0));
    l->setExpanded(true);
    v.update();
    // In "Va;Vh;.Vk;..Vl;…" l's row starts at offset 10 and is 5 characters long.
    EXPECT_EQ("..Vl;", rows(v).substr(10, 5));
    // Row 3 is the leaf l: no triangle is found, so no click happens and the count stays 2.
    EXPECT_FALSE(ak::clickDisclosureTriangle(olv(v), 3));
    EXPECT_EQ(2, probe.runs);
    pw.remove(v);
}

TEST_F(HierarchicalViewTest, AnImageClickNamesItsOwnEntryOnlyInsideTheCallbackAndKeepsTheSelection)
{
    // Two top-level entries share an ID; only the second shows a picture.
    TreeEntry first = node("p");
    // Same id "p" as first; only this entry's value is a picture.
    TreeEntry second("p", EntryValue(ImageIDs(501, 501)), nullptr, true, false);
    // Index path {2} selects q, so a moved selection would show.
    HierarchicalView v(Rect(0, 0, 200, 300), {first, second, node("q")}, std::vector<int>{2});
    Probe probe;
    probe.view = &v;
    v.setImageClickCallback(nuv::core::__Callback<Probe>(&probe, &Probe::click));
    PlainWindow pw(2, NSMakeRect(100, 100, 300, 400));
    pw.add(v);
    pw.makeKey();
    EXPECT_EQ((std::vector<int>{2}), v.currentIndexPath());
    NSOutlineView* o = olv(v);
    NSRect cell = o->frameOfCellAtColumn_row(0, 1);
    // Press and release a few points inside row 1's cell, near its origin.
    ASSERT_TRUE(ak::pressAndRelease(o, NSMakePoint(cell.origin.x + 3, cell.origin.y + 3),
                                    NSMakePoint(cell.origin.x + 4, cell.origin.y + 4)));
    EXPECT_EQ(1, probe.runs);
    ASSERT_NE(nullptr, probe.entry);
    // The entry reported is the one with the picture, not the first entry with the same id.
    EXPECT_EQ(second, *probe.entry);
    EXPECT_GE(probe.contexts, 1u);
    EXPECT_EQ(nullptr, v.clickedImageEntry());
    // The selection stays on q after the click.
    EXPECT_EQ((std::vector<int>{2}), v.currentIndexPath());
    pw.remove(v);
}

TEST_F(HierarchicalViewTest, SelectionByPathsExpandsParentsOfRowsAlreadyShown)
{
    TreeEntry pic("i", EntryValue(ImageIDs(501, 502)), nullptr, true, false);
    TreeEntry a = node("a", {node("b"), node("c", {pic})});
    // a is collapsed, so the ID path {"a", "c"} finds no row and nothing is selected at build
    // time.
    HierarchicalView v(Rect(0, 0, 200, 300), {a, node("z")}, std::vector<std::string>{"a", "c"});
    PlainWindow pw(2, NSMakeRect(100, 100, 300, 400));
    pw.add(v);
    // Key, so that no triangle click below is taken for the window's first click.
    pw.makeKey();
    // a was never expanded: its children have no rows yet.
    EXPECT_TRUE(v.currentIndexPath().empty());
    EXPECT_EQ("", v.text());
    // Index paths only reach shown rows.
    EXPECT_FALSE(v.setCurrentIndexPath({0, 1}));
    EXPECT_EQ(-1, olv(v)->selectedRow());
    // hasEntry walks the entries, not the rows, so it finds i under the collapsed c.
    EXPECT_TRUE(v.hasEntry({"a", "c", "i"}));
    EXPECT_FALSE(v.hasEntry({"a", "x"}));

    a.setExpanded(true);
    v.update();
    EXPECT_TRUE(v.setCurrentIndexPath({0, 1}));
    EXPECT_EQ((std::vector<int>{0, 1}), v.currentIndexPath());
    EXPECT_EQ((std::vector<std::string>{"a", "c"}), v.currentIDPath());
    EXPECT_EQ("Vc", v.text());
    std::unique_ptr<TreeEntry> current(v.currentEntry());
    ASSERT_NE(nullptr, current);
    EXPECT_EQ("c", current->entryID());

    // c's children were shown once; after a collapse, selecting one expands c again.
    ASSERT_TRUE(ak::clickDisclosureTriangle(olv(v), 2));
    // Row 2 is c: the first click expands it and the second collapses it, leaving a, b, c and z.
    ASSERT_TRUE(ak::clickDisclosureTriangle(olv(v), 2));
    ASSERT_EQ(4, olv(v)->numberOfRows());
    EXPECT_TRUE(v.setCurrentIDPath({"a", "c", "i"}));
    EXPECT_EQ((std::vector<int>{0, 1, 0}), v.currentIndexPath());
    // The picture entry's value in the path is its light ID, 501; the dark theme below turns the
    // text into its dark ID, 502.
    EXPECT_EQ((std::vector<std::string>{"Va", "Vc", "501"}), v.currentValuePath());
    host::setUIThemeDark(true);
    EXPECT_EQ("502", v.text());
    // A refused path, and a text (which a tree does not take), change nothing.
    EXPECT_FALSE(v.setCurrentIDPath({"a", "x"}));
    EXPECT_EQ((std::vector<int>{0, 1, 0}), v.currentIndexPath());
    // The tree ignores setText, but a value path can select: {"Vz"} is top-level index 1.
    v.setText("Vz");
    EXPECT_EQ((std::vector<int>{0, 1, 0}), v.currentIndexPath());
    EXPECT_TRUE(v.setCurrentValuePath({"Vz"}));
    EXPECT_EQ((std::vector<int>{1}), v.currentIndexPath());

    // Built with a path whose parents are expanded: shown selected.
    HierarchicalView built(Rect(0, 0, 200, 300), {a}, std::vector<std::string>{"a", "b"});
    EXPECT_EQ((std::vector<int>{0, 0}), built.currentIndexPath());
    // The default entry is dropped, so a becomes index 0 and {0, 1} is a/c.
    HierarchicalView byIndex(Rect(0, 0, 200, 300), {TreeEntry(), a}, std::vector<int>{0, 1});
    EXPECT_EQ((std::vector<std::string>{"a", "c"}), byIndex.currentIDPath());
    HierarchicalView none(Rect(0, 0, 200, 300), {}, std::vector<std::string>{"a", "b"});
    EXPECT_TRUE(none.currentIndexPath().empty());
    pw.remove(v);
}

TEST_F(HierarchicalViewTest, UpdateShowsKidsPushedOrPoppedSinceAndKeepsSelectionAndScroller)
{
    std::vector<TreeEntry> top;
    for (int i = 0; i < 30; ++i)
        top.push_back(node("n" + std::to_string(i)));
    TreeEntry a = node("a", {node("b", {}, true)}, true);
    top.push_back(a);
    // 30 leaves plus a and its expanded kid b make 32 rows; the ID path {"a", "b"} is {30, 0}. The
    // 120-point height makes the rows overflow, so a vertical scroller exists.
    HierarchicalView v(Rect(0, 0, 200, 120), top, std::vector<std::string>{"a", "b"});
    PlainWindow pw(2, NSMakeRect(100, 100, 300, 400));
    pw.add(v);
    ASSERT_EQ(32, olv(v)->numberOfRows());
    EXPECT_EQ((std::vector<int>{30, 0}), v.currentIndexPath());
    auto* scroll = dynamic_cast<NSScrollView*>(v.platformWidget());
    ASSERT_NE(nullptr, scroll->verticalScroller());
    // Moves the scroller halfway, so update() can be checked to keep the position.
    scroll->verticalScroller()->setDoubleValue(0.5);
    double position = ak::verticalScrollerValue(olv(v));
    EXPECT_NEAR(0.5, position, 0.01);

    // Kids pushed since, at any depth, show after update(); a kid pushed twice by ID shows once.
    std::unique_ptr<TreeEntry> b(a.childAtIndex(0));
    b->pushChild(node("deep"));
    a.pushChild(node("e"));
    // e is pushed twice under a but shows once, so the rows go 32 + deep + e = 34.
    a.pushChild(node("e"));
    EXPECT_EQ(32, olv(v)->numberOfRows());
    v.update();
    EXPECT_EQ(34, olv(v)->numberOfRows());
    EXPECT_EQ((std::vector<std::string>{"a", "b"}), v.currentIDPath());
    EXPECT_NEAR(position, ak::verticalScrollerValue(olv(v)), 0.01);

    // A shown kid popped and let go: it shows until the next update, and nothing freed is read.
    {
        TreeEntry popped;
        ASSERT_TRUE(a.popChild(popped));
        // a's kids are b, e, e: two pops take both e's, and the last one popped is "e".
        ASSERT_TRUE(a.popChild(popped));
        EXPECT_EQ("e", popped.entryID());
    }
    pw.ns->display();
    // popped has been freed at the end of its scope, yet the row stays shown, and drawing it runs,
    // until update().
    EXPECT_NE(std::string::npos, rows(v).find(".Ve;"));
    v.update();
    EXPECT_EQ(std::string::npos, rows(v).find(".Ve;"));
    // 34 rows less e gives 33.
    EXPECT_EQ(33, olv(v)->numberOfRows());
    pw.remove(v);
}

// The entry of a record is found again after the shown entries changed under an earlier answer.
TEST_F(HierarchicalViewTest, CurrentEntryFollowsEntriesReplacedPushedAndPopped)
{
    int one = 1, two = 2, three = 3;
    // b's user data is the address of one, so each check below can tell which record is current.
    TreeEntry a = node("a", {node("b", {}, false, &one)}, true);
    HierarchicalView v(Rect(0, 0, 200, 300), {a}, std::vector<std::string>{"a", "b"});
    auto dataOfCurrent = [&v]() -> void* {
        std::unique_ptr<TreeEntry> e(v.currentEntry());
        return e ? e->userData() : nullptr;
    };
    EXPECT_EQ(&one, dataOfCurrent());

    TreeEntry popped;
    ASSERT_TRUE(a.popChild(popped));
    // A new b with other data replaces the popped one, and the path now resolves to the new
    // record.
    a.pushChild(node("b", {}, false, &two));
    v.update();
    ASSERT_TRUE(v.setCurrentIDPath({"a", "b"}));
    EXPECT_EQ(&two, dataOfCurrent());

    // The whole list is replaced: a moves to index 1 and its b carries three.
    v.setEntries({node("z"), node("a", {node("b", {}, false, &three)}, true)});
    ASSERT_TRUE(v.setCurrentIDPath({"a", "b"}));
    EXPECT_EQ(&three, dataOfCurrent());
    ASSERT_TRUE(v.setCurrentIDPath({"z"}));
    std::unique_ptr<TreeEntry> z(v.currentEntry());
    ASSERT_NE(nullptr, z);
    EXPECT_EQ("z", z->entryID());
}

TEST_F(HierarchicalViewTest, DuplicatesCopiesAndAssignment)
{
    int marker = 0;
    // Every level carries marker, and a is disabled below.
    TreeEntry a = node("a", {node("b", {node("c", {}, false, &marker)}, true, &marker)}, true, &marker);
    a.setEnabled(false);
    HierarchicalView v(Rect(0, 0, 200, 300), {a, TreeEntry("p", EntryValue(ImageIDs(501, 0)), &marker, true, false)},
                       std::vector<int>{0, 0});
    std::unique_ptr<HierarchicalView> dup(v.duplicate());
    ASSERT_NE(nullptr, dup);
    // The duplicate is a separate view even though it shows the same rows.
    EXPECT_NE(v, *dup);
    EXPECT_EQ(rows(v), rows(*dup));
    ASSERT_EQ(2u, dup->entries()->size());
    TreeEntry* da = (*dup->entries())[0];
    EXPECT_NE(a, *da);
    EXPECT_FALSE(da->enabled());
    EXPECT_TRUE(da->expanded());
    // The duplicate drops user data at every level but keeps the enabled and expanded flags.
    EXPECT_EQ(nullptr, da->userData());
    std::unique_ptr<TreeEntry> db(da->childAtIndex(0));
    std::unique_ptr<TreeEntry> dc(db->childAtIndex(0));
    EXPECT_EQ("c", dc->entryID());
    EXPECT_EQ(nullptr, db->userData());
    EXPECT_EQ(nullptr, dc->userData());
    EXPECT_EQ(EntryValue(ImageIDs(501, 0)), (*dup->entries())[1]->value());
    // Changing the duplicate's c leaves v's rows unchanged, so the records are not shared.
    dc->setValue(EntryValue("changed"));
    EXPECT_EQ(&marker, a.userData());
    EXPECT_EQ(std::string::npos, rows(v).find("changed"));

    // An implementation copy owns its cloned tree and frees only that.
    {
        std::unique_ptr<nuv::plugin::HierarchicalView> implCopy(
            dynamic_cast<nuv::plugin::HierarchicalView*>(nuv::core::__accessImpl(v))->clone());
        // a, b and c plus p give 4 rows.
        EXPECT_EQ(3u + 1u, size_t(dynamic_cast<x3b1d7e42CocoaHierarchyView*>(implCopy->platformWidget())->olv()->numberOfRows()));
        EXPECT_EQ((std::vector<int>{0, 0}), implCopy->currentIndexPath());
        EXPECT_NE(nuv::core::__accessImpl(a), (*implCopy->entries())[0]);
    }
    // After the copy is freed, v still shows its tree. p's picture gives an empty text in column
    // 0.
    EXPECT_EQ("Va;.Vb;..Vc;;", rows(v));

    std::unique_ptr<HierarchicalView> copy(v.clone());
    // clone gives another handle, equal to v.
    EXPECT_EQ(v, *copy);
    copy.reset();
    {
        HierarchicalView target(Rect(0, 0, 10, 10), {node("t")}, std::vector<int>{0});
        target = v;  // target was the last handle of its view
        EXPECT_EQ(v, target);
        // v now refers to the duplicate's view, which shows the value changed above.
        v = *dup;
    }
    EXPECT_EQ("Va;.Vb;..changed;;", rows(v));
    std::unique_ptr<nuv::core::Widget> found(nuv::core::Widget::__lookup(nuv::core::__accessImpl(v)));
    ASSERT_NE(nullptr, dynamic_cast<HierarchicalView*>(found.get()));
    EXPECT_EQ(nuv::core::HierarchicalViewWidgetType, v.type());

    // A default handle has no view: reads give null or empty, setting a path fails, and
    // setEntries, clearEntries and update() change nothing.
    HierarchicalView empty;
    EXPECT_EQ(nullptr, empty.entries());
    EXPECT_EQ(nullptr, empty.currentEntry());
    EXPECT_EQ("", empty.text());
    EXPECT_TRUE(empty.currentIDPath().empty());
    EXPECT_FALSE(empty.setCurrentIndexPath({0}));
    EXPECT_EQ(nullptr, empty.duplicate());
    empty.setEntries({a});
    empty.clearEntries();
    empty.update();
    HierarchicalView framed(Rect(0, 0, 10, 10));
    ASSERT_NE(nullptr, framed.entries());
    EXPECT_TRUE(framed.entries()->empty());
    framed.setEntries({TreeEntry(), a});
    // A rect-only view starts with an empty list, and setEntries drops the default entry.
    EXPECT_EQ(1u, framed.entries()->size());
    framed.clearEntries();
    EXPECT_EQ(0, olv(framed)->numberOfRows());
}

}  // namespace

TEST_F(HierarchicalViewTest, DeepChainsAreBuiltShownAndReleasedOnTheDefaultStack)
{
    // Each new kid is pushed into the previous one, then last takes its handle. The chain grows
    // one level per step, while top keeps one direct kid.
    auto chain = [](int depth) {
        TreeEntry top = node("0");
        TreeEntry last = top;
        for (int i = 1; i < depth; ++i) {
            TreeEntry kid = node(std::to_string(i));
            EXPECT_TRUE(last.pushChild(kid));
            last = kid;
        }
        return top;
    };
    {
        // A 100000-deep chain is built and then released at the end of the scope.
        TreeEntry plain = chain(100000);
        EXPECT_EQ(1u, plain.childCount());
    }
    TreeEntry top = chain(50000);
    {
        // Only the top row shows because no entry is expanded. hasEntry, update() and duplicate()
        // still run over the 50000-level chain.
        HierarchicalView v(Rect(0, 0, 200, 300), {top}, std::vector<int>{0});
        PlainWindow pw(2, NSMakeRect(100, 100, 300, 400));
        pw.add(v);
        pw.ns->display();
        v.update();
        EXPECT_EQ("V0;", rows(v));
        EXPECT_TRUE(v.hasEntry({"0", "1", "2"}));
        std::unique_ptr<HierarchicalView> twin(dynamic_cast<HierarchicalView*>(v.duplicate()));
        ASSERT_NE(nullptr, twin);
        EXPECT_TRUE(twin->hasEntry({"0", "1", "2"}));
        pw.remove(v);
    }
}
