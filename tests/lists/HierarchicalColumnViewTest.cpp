// The tree view with columns: tree-column entries and their values per column, the entries
// widget's columns and paths, the outline column, widths over new entries, image clicks with
// their column, expansion reports, copies and duplicates.
#include <memory>

#include "framework/Sources/lists/nuvpluginHierColumnEntriesWidget.h"
#include "framework/Sources/lists/nuvpluginHierColumnView.h"
#include "framework/Sources/lists/nuvpluginTreeColumnEntryData.h"
#include "framework/cocoa/x3b1d7e42CocoaHierColumnView.h"
#include "framework/core/foundation/Callback.h"
#include "framework/core/lists/HierarchicalColumnView.h"
#include "platform/appkit/NSString.h"
#include "platform/appkit/NSTableColumn.h"
#include "platform/appkit/OutlineAutomation.h"
#include "tests/lists/ListFixture.h"
#include "tests/lists/PlainWindow.h"

using nuv::core::EntryValue;
using nuv::core::HierarchicalColumnView;
using nuv::core::ImageIDs;
using nuv::core::Rect;
using nuv::core::TreeColumnEntry;

namespace {

// Fixture whose helpers reach the outline view behind a column view and write its shown rows as
// one string, so each test can compare the whole tree with a single expectation.
class HierarchicalColumnViewTest : public ListTest {
protected:
    // Returns null when the widget's platform widget is not the column view's scroll class, so a
    // view that has no platform part gives null here.
    static x3b1d7e42CocoaHierColumnOutlineView* olv(nuv::core::Widget const& w)
    {
        auto* scroll = dynamic_cast<x3b1d7e42CocoaHierColumnView*>(w.platformWidget());
        return scroll ? scroll->olv() : nullptr;
    }
    // Level dots and each column's value, "|" between columns.
    static std::string rows(nuv::core::Widget const& w)
    {
        std::string out;
        NSOutlineView* o = olv(w);
        for (NSInteger r = 0; r < o->numberOfRows(); ++r) {
            out += std::string(size_t(o->levelForRow(r)), '.');
            for (NSInteger c = 0; c < o->numberOfColumns(); ++c) {
                // A prepared cell with no string, as in a third column that no value fills, adds
                // an empty field: node("a") under three columns shows as "a|a2|;".
                NSCell* cell = o->preparedCellAtColumn_row(c, r);
                out += (c ? "|" : "") + std::string(cell && cell->stringValue() ? cell->stringValue()->UTF8String() : "");
            }
            out += ";";
        }
        return out;
    }
};

// Each entry made here is enabled and has two text columns, its id and id+"2". The kids are pushed
// in order, so node("a", {node("b")}, true) shows "a|a2|;.b|b2|;" when a is expanded.
TreeColumnEntry node(std::string const& id, std::vector<TreeColumnEntry> kids = {}, bool expanded = false,
                     std::vector<void*> data = {})
{
    TreeColumnEntry e(id, {EntryValue(id), EntryValue(id + "2")}, data, true, expanded);
    for (TreeColumnEntry const& k : kids)
        e.pushChild(k);
    return e;
}

// Callback target that counts its runs and keeps what the view reported during the call. column
// starts at -2 so that a column never written differs from the -1 the view reports outside a
// click.
struct Probe {
    HierarchicalColumnView* view = nullptr;
    int runs = 0;
    int column = -2;
    // Owns the entry the view returns, which the test then compares with its own handle.
    std::unique_ptr<TreeColumnEntry> entry;
    void expansion()
    {
        ++runs;
        entry.reset(view->expansionEntry());
    }
    // Entry and column are read here because after the callback the view reports null and -1.
    void click()
    {
        ++runs;
        entry.reset(view->clickedImageEntry());
        column = view->clickedImageColumnIndex();
    }
};

// Constructor order is id, values, user data, enabled, expanded: false and true give a disabled,
// expanded entry.
TEST(TreeColumnEntryTest, ValuesPerColumnAndSettersThatReplaceEveryColumn)
{
    int a = 0, b = 0, c = 0;
    TreeColumnEntry e("id", {EntryValue("a"), EntryValue(ImageIDs(3, 0)), EntryValue("c")}, {&a, &b, &c}, false, true);
    nuv::plugin::BaseTreeColumnEntryData* record = nuv::core::__accessImpl(e);
    // The image column adds "" to the record's texts and ImageIDs(3, 0) to its picture sets, where
    // the text columns get sets with no picture.
    EXPECT_EQ((std::vector<std::string>{"a", "", "c"}), record->values());
    ASSERT_EQ(3u, record->imageIDs().size());
    EXPECT_FALSE(record->imageIDs()[0].hasImage());
    EXPECT_EQ(3, record->imageIDs()[1].lightID);
    EXPECT_EQ((std::vector<EntryValue>{EntryValue("a"), EntryValue(ImageIDs(3, 0)), EntryValue("c")}), e.values());
    EXPECT_EQ((std::vector<void*>{&a, &b, &c}), e.userData());
    EXPECT_FALSE(e.enabled());
    EXPECT_TRUE(e.expanded());
    // A text set over a picture column clears the picture; the columns follow the values.
    e.setValues({EntryValue("only")});
    EXPECT_EQ((std::vector<EntryValue>{EntryValue("only")}), e.values());
    EXPECT_FALSE(record->imageIDs()[0].hasImage());
    // Texts beyond the picture sets are texts; sets beyond the texts count only with a picture.
    record->setValues({"x", "y", "z"});
    // Four empty sets in which only index 3 has a picture, dark ID 7; the resize to 4 leaves them
    // unchanged.
    std::vector<nuv::plugin::HierColumnImageIDs> ids(4);
    ids[3].darkID = 7;
    ids.resize(4);
    // One empty set under three texts: all three values stay texts.
    record->setImageIDs({nuv::plugin::HierColumnImageIDs()});
    EXPECT_EQ((std::vector<EntryValue>{EntryValue("x"), EntryValue("y"), EntryValue("z")}), e.values());
    record->setValues({"x"});
    record->setImageIDs(ids);
    // One text and four sets give two values, "x" and then the one set with a picture; the sets at
    // 1 and 2 have no picture and add nothing.
    EXPECT_EQ((std::vector<EntryValue>{EntryValue("x"), EntryValue(ImageIDs(0, 7))}), e.values());

    TreeColumnEntry bare("bare", {}, {}, true, false);
    // An entry with an id but no values is not empty, while a default entry is, and a push into it
    // fails.
    EXPECT_FALSE(bare.isEmpty());
    EXPECT_TRUE(bare.values().empty());
    TreeColumnEntry empty;
    EXPECT_TRUE(empty.userData().empty());
    EXPECT_FALSE(empty.pushChild(bare));
    // Kids as a tree entry's, the refused cycle included.
    TreeColumnEntry kid = node("k");
    EXPECT_TRUE(bare.pushChild(kid));
    // k is already bare's kid, so pushing bare under k would make a cycle and is refused.
    EXPECT_FALSE(kid.pushChild(bare));
    TreeColumnEntry out;
    EXPECT_TRUE(bare.popChild(out));
    EXPECT_TRUE(out == kid);
    // The second pop fails because bare's only kid has already been taken out.
    EXPECT_FALSE(bare.popChild(out));
}

// HierColumnEntriesWidget made concrete so it can be tested without a platform view. Widget is
// built in the initializer list, so it is a virtual base that the most derived class must
// construct.
class ProbeColumns : public nuv::plugin::HierColumnEntriesWidget {
public:
    explicit ProbeColumns(uint16_t count)
        : Widget(UnknownType, nuv::plugin::Rect(0, 0, 10, 10), ""), HierColumnEntriesWidget(nuv::plugin::Rect(0, 0, 10, 10), count)
    {
    }
    ProbeColumns* clone() const override { return nullptr; }
};

TEST_F(HierarchicalColumnViewTest, TheEntriesWidgetHasCountedColumnsAndFirstMatchPaths)
{
    ProbeColumns w(2);
    EXPECT_FALSE(w.hasHeader());
    EXPECT_EQ(2, w.columnCount());
    EXPECT_EQ(nullptr, w.columnNames());
    EXPECT_TRUE(w.currentIDPath().empty());
    // The records are made here with new and then passed to setEntries.
    auto rec = [](std::string const& id) { return new nuv::plugin::TreeColumnEntryData(id, {id}, {}, true, false, {}); };
    nuv::plugin::HierColumnEntriesWidget::EntryList top;
    top.push_back(rec("a"));
    // Two top-level records share the id "a"; only the second has kids, c and then d under it.
    top.push_back(rec("a"));
    top[1]->children.push_back(rec("c"));
    top[1]->children[0]->children.push_back(rec("d"));
    // After setEntries, each kid's parent() is the record that holds it, as the checks below show.
    w.setEntries(top, true);
    EXPECT_TRUE(w.setCurrentIndexPath({1, 0, 0}));
    // The ID path resolves "a" to the first match, top[0], which has no kid "c", so it is refused
    // and the index path stays {1, 0, 0}.
    EXPECT_FALSE(w.setCurrentIDPath({"a", "c"}));
    EXPECT_EQ((std::vector<int>{1, 0, 0}), w.__storedIndexPath());
    EXPECT_EQ(top[1], top[1]->children[0]->parent());
    EXPECT_EQ(top[1]->children[0], top[1]->children[0]->children[0]->parent());
    // A top-level record has no parent.
    EXPECT_EQ(nullptr, top[0]->parent());
}

TEST_F(HierarchicalColumnViewTest, ColumnsTheOutlineColumnAndWidthsOverNewEntries)
{
    TreeColumnEntry a = node("a", {node("b")}, true);
    // Three named columns, but node gives two values, so the "Kind" column shows empty. The ID
    // path {"a", "b"} selects index path {0, 0} because a is expanded.
    HierarchicalColumnView v(Rect(0, 0, 300, 200), std::vector<std::string>{"Name", "Size", "Kind"}, {a, node("z")},
                             std::vector<std::string>{"a", "b"});
    EXPECT_EQ(nuv::core::HierarchicalColumnViewWidgetType, v.type());
    EXPECT_TRUE(v.hasHeader());
    EXPECT_EQ((std::vector<std::string>{"Name", "Size", "Kind"}), v.columnNames());
    EXPECT_EQ("a|a2|;.b|b2|;z|z2|;", rows(v));
    EXPECT_EQ((std::vector<int>{0, 0}), v.currentIndexPath());
    EXPECT_EQ("", v.text());
    EXPECT_EQ(0, v.outlineColumnIndex());
    NSOutlineView* o = olv(v);
    EXPECT_EQ(o->tableColumnList()[0], o->outlineTableColumn());
    v.setOutlineColumnIndex(2);
    EXPECT_EQ(2, v.outlineColumnIndex());
    EXPECT_EQ(o->tableColumnList()[2], o->outlineTableColumn());
    // Only columns 0 to 2 exist, so index 3 is ignored and the outline column stays 2.
    v.setOutlineColumnIndex(3);
    EXPECT_EQ(2, v.outlineColumnIndex());
    v.setOutlineColumnExpands(false);
    EXPECT_FALSE(v.outlineColumnExpands());
    v.setOutlineColumnExpands(true);
    EXPECT_TRUE(v.outlineColumnExpands());
    v.setOutlineColumnIndex(0);

    // A user's drag survives new entries; expanded rows come back expanded, unreported.
    Probe probe;
    probe.view = &v;
    v.setExpansionCallback(nuv::core::__Callback<Probe>(&probe, &Probe::expansion));
    PlainWindow pw(2, NSMakeRect(100, 100, 400, 300));
    pw.add(v);
    pw.makeKey();
    v.setColumnWidths({100, 60, 60});
    ASSERT_TRUE(ak::dragColumnEdge(o, 0, 25));
    // The drag moves column 0's right edge by 25 points: 100 + 25 = 125.
    EXPECT_EQ(125, v.columnWidths()[0]);
    v.setEntries({node("n", {node("m")}, true), a});
    EXPECT_EQ(125, v.columnWidths()[0]);
    // n and a were marked expanded, so both come back open, and the callback does not run for
    // them.
    EXPECT_EQ("n|n2|;.m|m2|;a|a2|;.b|b2|;", rows(v));
    EXPECT_EQ(0, probe.runs);
    // A user's collapse is written and reported with its entry.
    ASSERT_TRUE(ak::clickDisclosureTriangle(o, 2));
    EXPECT_EQ(1, probe.runs);
    ASSERT_NE(nullptr, probe.entry);
    EXPECT_EQ(a, *probe.entry);
    EXPECT_FALSE(a.expanded());
    // The expansion entry can only be read while the callback runs.
    EXPECT_EQ(nullptr, v.expansionEntry());

    v.setEnabled(false);
    // Disabling the view disables the outline view under it.
    EXPECT_FALSE(o->isEnabled());
    v.setEnabled(true);
    v.setColumnWidthsLocked(true);
    // Locked widths and outline column 1 are set so the copy below can show it does not take them.
    v.setOutlineColumnIndex(1);
    // An implementation copy: unlocked, outline column 0, the same columns and tree.
    std::unique_ptr<nuv::plugin::HierColumnView> copy(
        dynamic_cast<nuv::plugin::HierColumnView*>(nuv::core::__accessImpl(v))->clone());
    EXPECT_FALSE(copy->columnWidthsLocked());
    EXPECT_EQ(0, copy->outlineColumnIndex());
    EXPECT_TRUE(copy->hasHeader());
    EXPECT_EQ("Kind", (*copy->columnNames())[2]);
    // The copy holds its own records: its second entry is not the record behind a.
    EXPECT_NE(nuv::core::__accessImpl(a), (*copy->entries())[1]);
    pw.remove(v);
}

TEST_F(HierarchicalColumnViewTest, AnImageClickInAChildRowNamesTheEntryAndTheColumn)
{
    TreeColumnEntry pic("p", {EntryValue("text"), EntryValue(ImageIDs(501, 501))}, {}, true, false);
    TreeColumnEntry top = node("t", {pic}, true);
    // A column-count constructor with no names. The initial index path {0} selects t, and t is
    // expanded so pic has row 1.
    HierarchicalColumnView v(Rect(0, 0, 300, 200), uint16_t(2), {top}, std::vector<int>{0});
    EXPECT_FALSE(v.hasHeader());
    EXPECT_EQ((std::vector<std::string>{"", ""}), v.columnNames());
    // Both columns get 120 points, so column 1's picture has room to be clicked.
    v.setColumnWidths({120, 120});
    Probe probe;
    probe.view = &v;
    v.setImageClickCallback(nuv::core::__Callback<Probe>(&probe, &Probe::click));
    PlainWindow pw(2, NSMakeRect(100, 100, 400, 300));
    pw.add(v);
    pw.makeKey();
    // Row 1 is pic, column 1 its picture; the callback reports column 1 and pic's entry.
    ASSERT_TRUE(ak::clickImageInCell(olv(v), 1, 1));
    EXPECT_EQ(1, probe.runs);
    EXPECT_EQ(1, probe.column);
    ASSERT_NE(nullptr, probe.entry);
    EXPECT_EQ(pic, *probe.entry);
    EXPECT_EQ(-1, v.clickedImageColumnIndex());
    EXPECT_EQ(nullptr, v.clickedImageEntry());
    // The image click does not move the selection from t.
    EXPECT_EQ((std::vector<int>{0}), v.currentIndexPath());
    EXPECT_NE(std::string::npos, ak::describeOutlineView(olv(v)).find("outline-column=0"));
    pw.remove(v);
}

TEST_F(HierarchicalColumnViewTest, DuplicatesCopiesAndAnEmptyHandle)
{
    int marker = 0;
    // Both a and its kid b carry user data pointing at marker.
    TreeColumnEntry a = node("a", {node("b", {}, false, {&marker})}, true, {&marker, &marker});
    HierarchicalColumnView v(Rect(0, 0, 300, 200), std::vector<std::string>{"X", "Y"}, {a}, std::vector<int>{});
    std::unique_ptr<HierarchicalColumnView> dup(v.duplicate());
    ASSERT_NE(nullptr, dup);
    EXPECT_EQ(rows(v), rows(*dup));
    TreeColumnEntry* da = (*dup->entries())[0];
    // A duplicate drops user data at every level but keeps expansion and values.
    EXPECT_TRUE(da->userData().empty());
    EXPECT_TRUE(da->expanded());
    EXPECT_EQ(a.values(), da->values());
    std::unique_ptr<TreeColumnEntry> db(da->childAtIndex(0));
    EXPECT_TRUE(db->userData().empty());
    // Duplicating leaves the original's user data as it was.
    EXPECT_EQ((std::vector<void*>{&marker, &marker}), a.userData());
    {
        HierarchicalColumnView target(Rect(0, 0, 10, 10), uint16_t(1), {node("t")}, std::vector<int>{0});
        target = v;
        // After assignment, target compares equal to v.
        EXPECT_EQ(v, target);
    }
    // __lookup gives a new handle for v's implementation, owned here, whose type is
    // HierarchicalColumnView.
    std::unique_ptr<nuv::core::Widget> found(nuv::core::Widget::__lookup(nuv::core::__accessImpl(v)));
    ASSERT_NE(nullptr, dynamic_cast<HierarchicalColumnView*>(found.get()));

    // A default handle has no view: it gives zero columns, null entries and a null duplicate, and
    // it refuses a path.
    HierarchicalColumnView empty;
    EXPECT_EQ(0, empty.columnCount());
    EXPECT_TRUE(empty.columnNames().empty());
    EXPECT_EQ(-1, empty.clickedImageColumnIndex());
    EXPECT_EQ(nullptr, empty.entries());
    EXPECT_EQ(nullptr, empty.duplicate());
    EXPECT_FALSE(empty.setCurrentIDPath({"a"}));
    HierarchicalColumnView none(Rect(0, 0, 10, 10), uint16_t(3), {}, std::vector<std::string>{"a", "b"});
    EXPECT_TRUE(none.currentIndexPath().empty());
    // With a count and no names, each of the 3 columns is named "". An ID path over no entries
    // selects nothing.
    EXPECT_EQ((std::vector<std::string>{"", "", ""}), none.columnNames());
}

}  // namespace
