// The public column view: its stored entry copies, columns through the handle, the image click
// from the public side, copies, duplicates and assignment.
#include <memory>

#include "framework/Sources/lists/nuvpluginColumnView.h"
#include "framework/core/foundation/Callback.h"
#include "framework/core/lists/ColumnView.h"
#include "platform/appkit/NSString.h"
#include "platform/appkit/OutlineAutomation.h"
#include "tests/lists/ListFixture.h"
#include "tests/lists/PlainWindow.h"

using nuv::core::ColumnEntry;
using nuv::core::ColumnView;
using nuv::core::EntryValue;
using nuv::core::ImageIDs;
using nuv::core::Rect;

namespace {

// Adds nothing to ListTest, so these tests share its setup under their own suite name.
class ColumnViewHandleTest : public ListTest {};

// Builds one enabled entry per ID with two text values, "N" plus the ID and "S" plus the ID, and
// the user data pair {data, nullptr}; rows({"a", "b"}) gives entries "a" and "b", whose first
// columns show "Na" and "Nb".
std::vector<ColumnEntry> rows(std::vector<std::string> const& ids, void* data = nullptr)
{
    std::vector<ColumnEntry> out;
    for (std::string const& id : ids)
        out.push_back(ColumnEntry(id, {EntryValue("N" + id), EntryValue("S" + id)}, {data, nullptr}, true));
    return out;
}

// Yields null when the platform widget is not the outline scroll view, so callers must check
// before using it.
__x3b1d7e42CocoaOutlineView* olvOf(nuv::core::Widget const& w)
{
    auto* scroll = dynamic_cast<__x3b1d7e42CocoaOutlineScrollView*>(w.platformWidget());
    return scroll ? scroll->outlineView() : nullptr;
}

// Maps a null string or a null UTF-8 pointer to "", because building a std::string from a null
// char pointer is undefined.
std::string utf8(NSString* s) { return s && s->UTF8String() ? s->UTF8String() : ""; }

// Joins the displayed text of column 0 for every row, with ";" after each; for rows {"a", "b"} it
// gives "Na;Nb;". The outline view is not checked for null, so this needs a view that has a
// platform widget.
std::string shown(ColumnView const& v)
{
    std::string s;
    __x3b1d7e42CocoaOutlineView* olv = olvOf(v);
    for (NSInteger r = 0; r < olv->numberOfRows(); ++r)
        s += utf8(olv->preparedCellAtColumn_row(0, r)->stringValue()) + ";";
    return s;
}

// Joins the IDs of the view's stored copies in order with no separator, so "a" then "b" gives
// "ab"; entries() must not be null, which excludes an empty handle.
std::string stored(ColumnView const& v)
{
    std::string s;
    for (ColumnEntry* e : *v.entries())
        s += e->entryID();
    return s;
}

// Records what the view reports while the image-click callback runs. column starts at -2 so that a
// callback that never ran can be told apart from a reported -1.
struct ClickProbe {
    ColumnView* view = nullptr;
    std::unique_ptr<ColumnEntry> entry;
    int column = -2;
    void run()
    {
        // The unique_ptr takes the returned entry and deletes it on the next reset or when the
        // probe goes, as the test treats that entry as the caller's.
        entry.reset(view->clickedEntry());
        column = view->clickedColumnIndex();
    }
};

// A default handle has no view behind it: every query gives a neutral answer, and the calls from
// setEntries down to setColumnWidths must do nothing and not crash.
TEST_F(ColumnViewHandleTest, AnEmptyHandleAnswersNeutrally)
{
    ColumnView v;
    EXPECT_EQ(0, v.columnCount());
    EXPECT_FALSE(v.hasHeader());
    EXPECT_TRUE(v.columnNames().empty());
    EXPECT_TRUE(v.columnWidths().empty());
    EXPECT_EQ(-1, v.clickedColumnIndex());
    EXPECT_EQ(nullptr, v.clickedEntry());
    EXPECT_EQ(nullptr, v.entries());
    EXPECT_EQ(nullptr, v.currentEntry());
    EXPECT_EQ(-1, v.currentIndex());
    EXPECT_EQ("", v.currentID());
    EXPECT_FALSE(v.setCurrentID("a"));
    EXPECT_FALSE(v.columnWidthsLocked());
    EXPECT_EQ(nullptr, v.duplicate());
    EXPECT_EQ(nullptr, v.imageClickCallback());
    v.setEntries(rows({"a"}));
    v.clearEntries();
    v.update();
    v.setColumnWidths({10});
    EXPECT_EQ(nuv::core::UnknownWidgetType, v.type());
}

TEST_F(ColumnViewHandleTest, ColumnsFromACountOrFromNamesAndNoText)
{
    // The uint16_t cast picks the constructor that takes a column count; a view made this way has
    // no header and no names.
    ColumnView counted(Rect(0, 0, 300, 100), uint16_t(3));
    EXPECT_EQ(nuv::core::ColumnViewWidgetType, counted.type());
    EXPECT_FALSE(counted.hasHeader());
    EXPECT_EQ(3, counted.columnCount());
    EXPECT_TRUE(counted.columnNames().empty());
    ASSERT_NE(nullptr, counted.entries());
    EXPECT_TRUE(counted.entries()->empty());

    // Index 1 selects "b"; passing names gives the view a header with one column per name.
    ColumnView named(Rect(0, 0, 300, 100), {"Name", "Size"}, rows({"a", "b"}), 1);
    EXPECT_TRUE(named.hasHeader());
    EXPECT_EQ(2, named.columnCount());
    EXPECT_EQ((std::vector<std::string>{"Name", "Size"}), named.columnNames());
    EXPECT_EQ("b", named.currentID());
    // The view keeps no text: setText is ignored and leaves the selection where it was.
    EXPECT_EQ("", named.text());
    named.setText("Na");
    EXPECT_EQ("", named.text());
    EXPECT_EQ("b", named.currentID());
    // Widths beyond the column count are dropped: {120, 40, 99} on two columns reads back as {120,
    // 40}.
    named.setColumnWidths({120, 40, 99});
    EXPECT_EQ((std::vector<double>{120, 40}), named.columnWidths());
    named.setColumnWidthsLocked(true);
    EXPECT_TRUE(named.columnWidthsLocked());
}

TEST_F(ColumnViewHandleTest, TheInitialIDAndTheStoredCopies)
{
    // Each case gives the entries, the initial ID and the index expected to be current.
    struct Case {
        std::vector<ColumnEntry> entries;
        std::string id;
        int index;
    } cases[] = {
        {rows({"a", "b", "c"}), "zz", 0},                                   // none has it: the first
        {{rows({"a"})[0], rows({"b"})[0], rows({"b"})[0]}, "b", 2},         // the last with it
        {{ColumnEntry(), rows({"a"})[0], rows({"b"})[0]}, "b", 1},           // an empty entry does not count
        {{}, "a", -1},                                                       // nothing to select
    };
    for (Case const& c : cases) {
        ColumnView v(Rect(0, 0, 200, 100), uint16_t(2), c.entries, c.id);
        EXPECT_EQ(c.index, v.currentIndex()) << c.id;
        // Empty entries are not stored, so the stored count is the number of non-empty entries
        // given; for the third case that is 2, not 3.
        size_t nonEmpty = 0;
        for (ColumnEntry const& e : c.entries)
            nonEmpty += e.isEmpty() ? 0 : 1;
        EXPECT_EQ(nonEmpty, v.entries()->size());
    }

    ColumnView v(Rect(0, 0, 200, 100), uint16_t(2));
    {
        // The empty entry in the middle is dropped, and the vector dies at the end of the block,
        // before any check.
        std::vector<ColumnEntry> given = rows({"a", "b"});
        given.insert(given.begin() + 1, ColumnEntry());
        v.setEntries(given);
    }
    // The caller's handles are gone; the view's copies keep the records.
    EXPECT_EQ("ab", stored(v));
    EXPECT_EQ("Na;Nb;", shown(v));
    EXPECT_TRUE(v.hasEntry("b"));
    EXPECT_TRUE(v.setCurrentID("b"));
    // currentEntry hands over a new entry that the caller deletes; it matches the stored copy at
    // index 1 by value.
    std::unique_ptr<ColumnEntry> current(v.currentEntry());
    ASSERT_NE(nullptr, current);
    EXPECT_EQ(*(*v.entries())[1], *current);

    // A change through a copy shows after update(), which selects the same ID again.
    (*v.entries())[0]->setValues({EntryValue("changed")});
    (*v.entries())[0]->setEntryID("z");
    v.update();
    EXPECT_EQ("changed;Nb;", shown(v));
    EXPECT_EQ(1, v.currentIndex());
    v.clearEntries();
    EXPECT_EQ("", stored(v));
    // Clearing empties both the stored copies and the outline's rows.
    EXPECT_EQ(0, outlineOf(v)->numberOfRows());
    EXPECT_EQ(nullptr, v.currentEntry());
}

TEST_F(ColumnViewHandleTest, TheImageClickFromThePublicSideAndWidthsOverNewEntries)
{
    // Two rows with one ID: the click names the row's own entry.
    std::vector<ColumnEntry> list = {ColumnEntry("p", {EntryValue("plain"), EntryValue("x")}, {}, true),
                                     ColumnEntry("p", {EntryValue("pic"), EntryValue(ImageIDs(501, 501))}, {}, true)};
    // Index 0 makes "plain" current, so a later index of 0 shows that the image click did not
    // select.
    ColumnView v(Rect(0, 0, 300, 120), {"A", "B"}, list, 0);
    v.setColumnWidths({100, 100});
    ClickProbe probe;
    probe.view = &v;
    v.setImageClickCallback(nuv::core::__Callback<ClickProbe>(&probe, &ClickProbe::run));
    ASSERT_NE(nullptr, v.imageClickCallback());
    PlainWindow pw(2, NSMakeRect(100, 100, 400, 300));
    pw.add(v);
    pw.makeKey();
    NSOutlineView* olv = outlineOf(v);
    // Presses at (3, 3) and releases at (4, 4) inside the cell at row 1, column 1, which holds the
    // picture.
    ASSERT_TRUE(ak::pressAndRelease(olv, ak::pointInCell(olv, 1, 1, 3, 3), ak::pointInCell(olv, 1, 1, 4, 4)));
    ASSERT_NE(nullptr, probe.entry);
    EXPECT_EQ(list[1], *probe.entry);
    EXPECT_EQ(1, probe.column);
    // Outside the callback the clicked entry and column are reset, to null and -1.
    EXPECT_EQ(nullptr, v.clickedEntry());
    EXPECT_EQ(-1, v.clickedColumnIndex());
    EXPECT_EQ(0, v.currentIndex());

    // A user's resize survives new entries.
    ASSERT_TRUE(ak::dragColumnEdge(olv, 0, 30));
    EXPECT_EQ(130, v.columnWidths()[0]);
    v.setEntries(rows({"n"}));
    EXPECT_EQ(130, v.columnWidths()[0]);
    pw.remove(v);
}

TEST_F(ColumnViewHandleTest, DuplicatesCopiesAndAssignmentReleaseEachRecordOnce)
{
    // The address of marker serves as user data, so the checks can tell whether a copy kept it.
    int marker = 0;
    std::vector<ColumnEntry> list = rows({"a", "b"}, &marker);
    list[1].setEnabled(false);
    list[1].setValues({EntryValue("t"), EntryValue(ImageIDs(501, 0))});
    ColumnView v(Rect(0, 0, 300, 100), {"X", "Y"}, list, "b");
    v.setColumnWidthsLocked(true);
    // duplicate makes a separate view: it compares unequal to v, and it carries the names, values
    // and enabled flags but no user data.
    std::unique_ptr<ColumnView> dup(v.duplicate());
    ASSERT_NE(nullptr, dup);
    EXPECT_NE(v, *dup);
    EXPECT_EQ((std::vector<std::string>{"X", "Y"}), dup->columnNames());
    ASSERT_EQ(2u, dup->entries()->size());
    ColumnEntry* b = (*dup->entries())[1];
    EXPECT_EQ("b", b->entryID());
    EXPECT_EQ(list[1].values(), b->values());
    EXPECT_FALSE(b->enabled());
    EXPECT_TRUE(b->userData().empty());
    EXPECT_EQ(&marker, list[0].userData()[0]);
    // The duplicate's entries are its own; changing one leaves the caller's list as it was.
    b->setValues({EntryValue("dup")});
    EXPECT_EQ(EntryValue("t"), list[1].values()[0]);

    // clone yields another handle to the same view, so it compares equal, and dropping it leaves
    // v's entries in place.
    std::unique_ptr<ColumnView> copy(v.clone());
    EXPECT_EQ(v, *copy);
    copy.reset();
    EXPECT_EQ(2u, v.entries()->size());
    {
        ColumnView target(Rect(0, 0, 10, 10), uint16_t(1), rows({"t"}), 0);
        // Assigning drops target's only handle to its own view, which releases that view's
        // records, and target then shares v's view.
        target = v;  // target was the last handle of its view
        EXPECT_EQ(v, target);
        EXPECT_EQ("ab", stored(target));
        // v now shares the duplicate's view; until the block ends, target holds the only handle to
        // the first view.
        v = *dup;
    }
    // Clearing the caller's list leaves the entries held by the views.
    list.clear();
    // The first view's last handle went with target: its copies took the last records with them.
    EXPECT_EQ(*dup, v);
    EXPECT_EQ("ab", stored(v));

    // __lookup on v's implementation returns a new widget object of dynamic type ColumnView that
    // compares equal to v; the test owns it and deletes it.
    std::unique_ptr<nuv::core::Widget> found(nuv::core::Widget::__lookup(nuv::core::__accessImpl(v)));
    ASSERT_NE(nullptr, dynamic_cast<ColumnView*>(found.get()));
    EXPECT_EQ(v, *found);
}

}  // namespace
