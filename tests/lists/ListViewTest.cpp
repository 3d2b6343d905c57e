// The flat list view: rows, items and id paths, the look of its rows, selection, image clicks,
// the value-changed callback and the public handles' entry copies.
#include <memory>

#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/Sources/lists/nuvpluginBaseEntryData.h"
#include "framework/Sources/lists/nuvpluginEntryData.h"
#include "framework/Sources/lists/nuvpluginListView.h"
#include "framework/cocoa/x3b1d7e42CocoaEntryData.h"
#include "framework/cocoa/x3b1d7e42CocoaEntryDataCell.h"
#include "framework/cocoa/x3b1d7e42CocoaListDelegate.h"
#include "framework/cocoa/x3b1d7e42CocoaListView.h"
#include "framework/core/lists/ColumnView.h"
#include "framework/core/lists/ListView.h"
#include "platform/appkit/NSColor.h"
#include "platform/appkit/NSFont.h"
#include "platform/appkit/NSIndexPath.h"
#include "platform/appkit/NSString.h"
#include "platform/appkit/NSTableColumn.h"
#include "platform/appkit/OutlineAutomation.h"
#include "platform/host/AppContextSuite.h"
#include "tests/lists/ListFixture.h"
#include "tests/lists/PlainWindow.h"

using nuv::core::ColumnEntry;
using nuv::core::ColumnView;
using nuv::core::EntryValue;
using nuv::core::ListEntry;
using nuv::core::ListView;
using nuv::core::Rect;

namespace {

// A fixture with nothing of its own; it gets ListTest's picture resources and outlineOf.
class ListViewTest : public ListTest {};

// Each entry's value is "V" and its ID; there is no user data and each entry is enabled.
std::vector<ListEntry> entries(std::vector<std::string> const& ids)
{
    std::vector<ListEntry> out;
    for (std::string const& id : ids)
        out.push_back(ListEntry(id, "V" + id, nullptr, true));
    return out;
}


// The image IDs are set on the entry's implementation record; 501 to 503 are the pictures ListTest
// registers.
void setImage(ListEntry const& e, int16_t light, int16_t dark)
{
    nuv::plugin::EntryImageIDs ids;
    ids.lightID = light;
    ids.darkID = dark;
    nuv::core::__accessImpl(e)->setImageIDs(ids);
}

// An empty string stands in for a null NSString or a null UTF8String, so comparisons never read
// through null.
std::string utf8(NSString* s) { return s && s->UTF8String() ? s->UTF8String() : ""; }

}  // namespace


TEST_F(ListViewTest, RowsShowOneItemPerEntryByIdPath)
{
    std::vector<ListEntry> list = entries({"a", "b", "c"});
    list[2].setEntryID("");  // a live entry may carry the empty ID
    // -1 builds the view with no entry current.
    ListView v(Rect(0, 0, 200, 100), list, -1);
    __x3b1d7e42CocoaOutlineView* olv = outlineOf(v);
    ASSERT_EQ(3, olv->numberOfRows());
    struct Row {
        NSInteger row;
        const char* idPath;
        const char* value;
    } rows[] = {{0, "/a", "Va"}, {1, "/b", "Vb"}, {2, "/", "Vc"}};
    for (Row const& r : rows) {
        x3b1d7e42CocoaEntryData* item = dynamic_cast<x3b1d7e42CocoaEntryData*>(olv->itemAtRow(r.row));
        ASSERT_NE(nullptr, item) << r.row;
        EXPECT_EQ(r.idPath, utf8(item->idPath()));
        // For a flat list the index path has one position, the row.
        EXPECT_EQ(NSUInteger(r.row), item->indexPath()->indexAtPosition(0));
        // The item points at the very record the caller's handle reaches.
        EXPECT_EQ(nuv::core::__accessImpl(list[size_t(r.row)]), item->entry());
        EXPECT_EQ(r.value, utf8(olv->preparedCellAtColumn_row(0, r.row)->stringValue()));
    }
    // The same item on every request; an insert moves it (only the new row is asked for), and
    // the next request of the row refreshes its index path.
    NSObject* b = olv->itemAtRow(1);
    // Inserting x after a moves b from row 1 to row 2.
    EXPECT_TRUE(v.insertEntry("a", ListEntry("x", "Vx", nullptr, true)));
    EXPECT_EQ(b, olv->itemAtRow(2));
    olv->reloadData();
    EXPECT_EQ(b, olv->itemAtRow(2));
    // The reload has refreshed b's index path to its new row, 2.
    EXPECT_EQ(2u, static_cast<x3b1d7e42CocoaEntryData*>(b)->indexPath()->indexAtPosition(0));

    // The data source answers nil beyond the entries and for children of an item.
    x3b1d7e42CocoaListDelegate* d = dynamic_cast<x3b1d7e42CocoaListDelegate*>(olv->delegate());
    // Rows are now a, x, b and c, so index 4 is one past the end.
    EXPECT_EQ(nullptr, d->outlineView_child_ofItem(olv, 4, nullptr));
    EXPECT_EQ(nullptr, d->outlineView_child_ofItem(olv, -1, nullptr));
    EXPECT_EQ(nullptr, d->outlineView_child_ofItem(olv, 0, b));
    EXPECT_EQ(0, d->outlineView_numberOfChildrenOfItem(olv, b));
    EXPECT_FALSE(d->outlineView_isItemExpandable(olv, b));
}

TEST_F(ListViewTest, RepeatedIDsGetAnItemEachAndARemovedEntrysItemNamesTheNewRecord)
{
    // Two entries share the ID "t", at rows 0 and 2.
    std::vector<ListEntry> twins{ListEntry("t", "first", nullptr, true), ListEntry("u", "U", nullptr, true),
                                 ListEntry("t", "second", nullptr, true)};
    ListView v(Rect(0, 0, 200, 100), twins, 2);
    __x3b1d7e42CocoaOutlineView* olv = outlineOf(v);
    // Each row gets its own item even though the two rows share an ID.
    EXPECT_NE(olv->itemAtRow(0), olv->itemAtRow(2));
    EXPECT_EQ(2, v.currentIndex());
    EXPECT_EQ("second", v.currentValue());
    EXPECT_TRUE(v.setCurrentIndex(0));
    EXPECT_EQ("first", v.currentValue());
    olv->reloadData();
    EXPECT_EQ(0, olv->selectedRow());
    // The id path alone does not tell twins apart, which is why each row needs its own item.
    EXPECT_EQ("/t", utf8(static_cast<x3b1d7e42CocoaEntryData*>(olv->itemAtRow(0))->idPath()));

    // A removed entry's item is reused for a new entry of that ID, naming the new record.
    ListView w(Rect(0, 0, 200, 100), entries({"a", "b"}), 0);
    {
        // The removed entry's handle goes out of scope before the push, so only the view could
        // still hold the old item.
        ListEntry out;
        EXPECT_TRUE(w.removeEntry("b", out));
    }
    ListEntry again("b", "new b", nullptr, true);
    EXPECT_TRUE(w.pushEntry(again));
    auto* item = dynamic_cast<x3b1d7e42CocoaEntryData*>(outlineOf(w)->itemAtRow(1));
    ASSERT_NE(nullptr, item);
    // The reused item now points at the new record, not the removed one.
    EXPECT_EQ(nuv::core::__accessImpl(again), item->entry());
    EXPECT_EQ("new b", utf8(outlineOf(w)->preparedCellAtColumn_row(0, 1)->stringValue()));
}

TEST_F(ListViewTest, TheSameEntryTwiceIsTwoRowsAndRemovingTheSelectedOfTwoIDsSelectsNothing)
{
    ListEntry same("s", "S", nullptr, true);
    // One handle supplies both rows 0 and 2.
    ListView v(Rect(0, 0, 200, 100), {same, ListEntry("u", "U", nullptr, true), same}, 0);
    EXPECT_NE(outlineOf(v)->itemAtRow(0), outlineOf(v)->itemAtRow(2));
    EXPECT_TRUE(v.setCurrentIndex(2));
    EXPECT_EQ(2, v.currentIndex());
    // After a reload the selection stays on row 2 rather than moving to the first row with ID "s".
    outlineOf(v)->reloadData();
    EXPECT_EQ(2, v.currentIndex());

    ColumnEntry row("r", {EntryValue("R")}, {}, true);
    // The column view, too, is given one row handle twice.
    ColumnView c(Rect(0, 0, 200, 100), uint16_t(1), {row, row}, 0);
    EXPECT_TRUE(c.setCurrentIndex(1));
    EXPECT_EQ(1, c.currentIndex());
    outlineOf(c)->reloadData();
    EXPECT_EQ(1, c.currentIndex());

    // Two entries with one ID, the first selected: removing it leaves nothing selected.
    ListView w(Rect(0, 0, 200, 100), {ListEntry("t", "first", nullptr, true), ListEntry("t", "second", nullptr, true)}, 0);
    ListEntry out;
    // Removing by ID takes the first "t", the selected one, as the returned value "first" shows.
    EXPECT_TRUE(w.removeEntry("t", out));
    EXPECT_EQ("first", out.value());
    // The selection does not move to the remaining "t"; the view answers no current entry and
    // empty text.
    EXPECT_EQ(-1, w.currentIndex());
    EXPECT_EQ("", w.text());
}

TEST_F(ListViewTest, RowHeightAndFontFollowTheWindowTypeAndTextColoursTheOutlineViewsState)
{
    struct Case {
        int windowType;
        CGFloat height;
        CGFloat fontSize;
    } cases[] = {{-1, 14, 10}, {1, 14, 10}, {2, 17, 12}, {3, 14, 10}, {4, 17, 12}, {0, 14, 10}};
    for (Case const& c : cases) {
        ListView v(Rect(0, 0, 200, 100), entries({"a", "b"}), 0);
        // The view is removed from the window before the scope ends, since pw, declared after v,
        // is destroyed first.
        std::unique_ptr<PlainWindow> pw;
        if (c.windowType) {
            pw.reset(new PlainWindow(c.windowType));
            pw->add(v);
        }
        __x3b1d7e42CocoaOutlineView* olv = outlineOf(v);
        // Row 1 is measured so that its height is not affected by anything above the first row.
        EXPECT_EQ(c.height + 4, olv->rectOfRow(1).size.height) << c.windowType;
        NSTextFieldCell* cell = dynamic_cast<NSTextFieldCell*>(olv->preparedCellAtColumn_row(0, 0));
        ASSERT_NE(nullptr, dynamic_cast<x3b1d7e42CocoaEntryDataCell*>(cell));
        EXPECT_EQ(c.fontSize, cell->font()->pointSize()) << c.windowType;
        // Cells are never editable, whatever the window type.
        EXPECT_FALSE(cell->isEditable());
        if (pw)
            pw->remove(v);
    }

    // The entry's own flag disables only its cell; the colour follows the outline view.
    std::vector<ListEntry> list = entries({"on", "off"});
    // Only the "off" entry is disabled; the view itself stays enabled until later.
    list[1].setEnabled(false);
    ListView v(Rect(0, 0, 200, 100), list, -1);
    __x3b1d7e42CocoaOutlineView* olv = outlineOf(v);
    nuv::plugin::Color normal = nuv::plugin::Illustrator::instance()->uiThemeColor(
        nuv::plugin::Illustrator::PanelThemeWindow, nuv::plugin::Illustrator::TextThemeComponent);
    nuv::plugin::Color disabled = nuv::plugin::Illustrator::instance()->uiThemeColor(
        nuv::plugin::Illustrator::PanelThemeWindow, nuv::plugin::Illustrator::DisabledTextThemeComponent);
    // The two theme colours must differ in red, or the checks below could not tell them apart.
    ASSERT_NE(normal.r, disabled.r);
    NSTextFieldCell* off = dynamic_cast<NSTextFieldCell*>(olv->preparedCellAtColumn_row(0, 1));
    // The cell is disabled, yet its text keeps the normal colour because the outline view is still
    // enabled.
    EXPECT_FALSE(off->isEnabled());
    EXPECT_EQ(normal.r, off->textColor()->redComponent());
    // Disabling the view switches every row, enabled entry or not, to the disabled text colour.
    v.setEnabled(false);
    EXPECT_FALSE(olv->isEnabled());
    for (NSInteger row : {0, 1})
        EXPECT_EQ(disabled.r, dynamic_cast<NSTextFieldCell*>(olv->preparedCellAtColumn_row(0, row))->textColor()->redComponent());
}

TEST_F(ListViewTest, ImagesAreCutAtTheTopLeftByThemeAndTheSelectedRowIsFilledPerTheme)
{
    std::vector<ListEntry> list = entries({"text", "darkOnly", "tall", "wide"});
    // darkOnly has a dark picture only, so in the light theme its text is drawn instead of an
    // image.
    setImage(list[1], 0, 501);
    setImage(list[2], 502, 502);
    setImage(list[3], 503, 503);
    // Worked example: in window type 2 rows are 21 high, so row 1 (selected) fills from y 21, and
    // images sit 2 points into rows 1 to 3 at y 23, 44 and 65.
    ListView v(Rect(0, 0, 200, 120), list, 1);
    PlainWindow pw(2);
    pw.add(v);
    pw.makeKey();
    struct Case {
        bool dark;
        const char* fill;
        std::vector<const char*> present, absent;
    } cases[] = {
        {false,
         "fill-rect 0 21 185 21 op 5",
         {"\"VdarkOnly\"", "image (unnamed) 0 44 12 17 op 5", "image (unnamed) 0 65 185 8 op 5"},
         {"image (unnamed) 0 23"}},
        {true, "fill-rect 0 21 185 21 op 5", {"image (unnamed) 0 23 10 10 op 5", "image (unnamed) 0 44 12 17"},
         {"\"VdarkOnly\""}},
    };
    for (Case const& c : cases) {
        host::setUIThemeDark(c.dark);
        // The window is redrawn for each theme before its display list is read.
        pw.ns->display();
        std::string list_ = ak::describeDisplayList(pw.ns);
        size_t fill = list_.find(c.fill);
        ASSERT_NE(std::string::npos, fill) << list_;
        for (const char* p : c.present)
            EXPECT_NE(std::string::npos, list_.find(p)) << c.dark << " " << p << "\n" << list_;
        for (const char* a : c.absent)
            EXPECT_EQ(std::string::npos, list_.find(a)) << c.dark << " " << a;
        // The fill: hue 215/360, brightness 1, saturation and alpha by theme.
        NSColor* expected = NSColor::colorWithDeviceHue_saturation_brightness_alpha(215.0 / 360.0, c.dark ? 0.4 : 0.3,
                                                                                     1.0, c.dark ? 0.25 : 0.6);
        char colour[96];
        std::snprintf(colour, sizeof colour, "fill-color %g %g %g %g", expected->redComponent(),
                      expected->greenComponent(), expected->blueComponent(), expected->alphaComponent());
        // The search runs backward from the fill rectangle, so the expected colour must have been
        // set before the fill.
        size_t at = list_.rfind(colour, fill);
        EXPECT_NE(std::string::npos, at) << colour << "\n" << list_;
    }
    // Only the theme's image row is tracked.
    x3b1d7e42CocoaListDelegate* d = dynamic_cast<x3b1d7e42CocoaListDelegate*>(outlineOf(v)->delegate());
    __x3b1d7e42CocoaOutlineView* olv = outlineOf(v);
    NSTableColumn* column = olv->tableColumnList()[0];
    host::setUIThemeDark(false);
    // In the light theme row 1 has no image, so it is not tracked; in the dark theme it has one,
    // and it is.
    EXPECT_FALSE(d->outlineView_shouldTrackCell_forTableColumn_item(olv, olv->preparedCellAtColumn_row(0, 1), column,
                                                                     olv->itemAtRow(1)));
    host::setUIThemeDark(true);
    EXPECT_TRUE(d->outlineView_shouldTrackCell_forTableColumn_item(olv, olv->preparedCellAtColumn_row(0, 1), column,
                                                                    olv->itemAtRow(1)));
    pw.remove(v);
}

TEST_F(ListViewTest, SelectionByIndexIDValueAndText)
{
    // b and c share the value "B", so a choice by value can only reach the first of them.
    std::vector<ListEntry> list{ListEntry("a", "A", nullptr, true), ListEntry("b", "B", nullptr, true),
                                ListEntry("c", "B", nullptr, true)};
    // Built with index 2, the list shows row 2 and answers 2.
    ListView v(Rect(0, 0, 200, 100), list, 2);
    EXPECT_EQ(2, v.currentIndex());
    EXPECT_EQ(2, outlineOf(v)->selectedRow());
    EXPECT_EQ("c", v.currentID());
    // A refused call changes nothing.
    EXPECT_FALSE(v.setCurrentIndex(-1));
    EXPECT_EQ(2, v.currentIndex());
    // By value the first entry with "B", index 1, becomes current, moving away from 2.
    EXPECT_TRUE(v.setCurrentValue("B"));
    EXPECT_EQ(1, v.currentIndex());
    EXPECT_FALSE(v.setCurrentValue("Z"));
    EXPECT_EQ(1, v.currentIndex());
    // c is chosen by ID, and its value "B" is what text() answers.
    EXPECT_TRUE(v.setCurrentID("c"));
    EXPECT_EQ("B", v.text());
    EXPECT_FALSE(v.setCurrentID("z"));
    EXPECT_EQ(2, v.currentIndex());
    EXPECT_EQ("B", v.currentValue());
    // setText selects the entry whose value is "A", index 0.
    v.setText("A");
    EXPECT_EQ(0, v.currentIndex());
    v.deselectAll();
    EXPECT_EQ(-1, v.currentIndex());
    EXPECT_EQ(nullptr, v.currentEntry());

    // The initial ID picks the last entry with it, the first entry when none has it; empty
    // entries do not count.
    std::vector<ListEntry> withEmpty{ListEntry(), ListEntry("x", "1", nullptr, true), ListEntry("x", "2", nullptr, true)};
    EXPECT_EQ(1, ListView(Rect(0, 0, 100, 100), withEmpty, "x").currentIndex());
    EXPECT_EQ(0, ListView(Rect(0, 0, 100, 100), withEmpty, "nobody").currentIndex());
    EXPECT_EQ(-1, ListView(Rect(0, 0, 100, 100), std::vector<ListEntry>(), "x").currentIndex());

    // A row the outline view never asked for cannot be selected; the refusal records nothing.
    nuv::plugin::ListView impl(nuv::plugin::Rect(0, 0, 100, 100));
    nuv::plugin::EntriesWidget::EntryList records;
    records.push_back(new nuv::plugin::EntryData<void*>("q", "Q", nullptr));
    // The record is copied into a bare implementation that no outline view has asked for rows.
    impl._cleanupAndCopyEntries(records, false);
    EXPECT_FALSE(impl.setCurrentIndex(0));
    // The refused index is not stored for later use either; -1 is kept.
    EXPECT_EQ(-1, impl.__storedIndex());
    EXPECT_EQ(-1, impl.currentIndex());

    // Width goes to the column.
    v.setFrame(Rect(0, 0, -150, 100));
    EXPECT_EQ(150, outlineOf(v)->tableColumnList()[0]->width());
    v.setWidth(120);
    EXPECT_EQ(120, outlineOf(v)->tableColumnList()[0]->width());
}

TEST_F(ListViewTest, AnImageClickKeepsTheSelectionOfItsOwnClickOnly)
{
    std::vector<ListEntry> list = entries({"a", "pic", "c"});
    // The picture on row 1 is 10 by 10 at the cell's top left, so points (5,5) and (8,8) fall on
    // it and x 50 does not.
    setImage(list[1], 501, 501);
    ListView v(Rect(0, 0, 200, 120), list, 0);
    PlainWindow pw(2);
    pw.add(v);
    pw.makeKey();
    Counts counts;
    v.setValueChangedCallback(CountingCallback(&counts));
    __x3b1d7e42CocoaOutlineView* olv = outlineOf(v);
    struct Case {
        NSPoint press, release;
        NSInteger selected;
    } cases[] = {
        {{5, 5}, {8, 8}, 0},     // inside / inside: an image click, reverted
        {{5, 5}, {50, 8}, 1},    // inside / outside
        {{50, 5}, {5, 5}, 1},    // outside / inside
    };
    for (Case const& c : cases) {
        // Each case starts from row 0, and the callback count is read after that, so only the
        // click is counted.
        v.setCurrentIndex(0);
        int runs = counts.runs;
        ASSERT_TRUE(ak::pressAndRelease(olv, ak::pointInCell(olv, 1, 0, c.press.x, c.press.y),
                                        ak::pointInCell(olv, 1, 0, c.release.x, c.release.y)));
        EXPECT_EQ(c.selected, v.currentIndex()) << c.press.x << "," << c.release.x;
        EXPECT_EQ(runs + 1, counts.runs);
    }
    // An image click on the selected row changes nothing, and leaves nothing to undo later.
    v.setCurrentIndex(1);
    // An image click on the row that is already selected leaves it selected.
    ASSERT_TRUE(ak::pressAndRelease(olv, ak::pointInCell(olv, 1, 0, 5, 5), ak::pointInCell(olv, 1, 0, 5, 5)));
    EXPECT_EQ(1, v.currentIndex());
    // A later selection from code and a later click both act normally, so no revert was left
    // pending by that click.
    EXPECT_TRUE(v.setCurrentIndex(2));
    EXPECT_EQ(2, v.currentIndex());
    ASSERT_TRUE(ak::clickRow(olv, 0));
    EXPECT_EQ(0, v.currentIndex());
    pw.remove(v);
}

TEST_F(ListViewTest, AClickRunsTheCallbackOnceInAHostContextWithTheListFocused)
{
    // The view starts with nothing current, so the click on row 1 is a real change.
    ListView v(Rect(10, 10, 200, 120), entries({"a", "b"}), -1);
    PlainWindow pw(1);
    pw.add(v);
    pw.makeKey();
    PlainWindow other(1);
    Counts counts;
    size_t contexts = 0;
    bool focused = false, key = false;
    std::string chosen;
    // The callback records, while it runs, the open host contexts, the focus, the key window and
    // the chosen ID.
    v.setValueChangedCallback(CountingCallback(&counts, [&] {
        contexts = host::openContexts();
        focused = v.hasFocus();
        key = pw.ns->isKeyWindow();
        chosen = v.currentID();
    }));
    ASSERT_NE(nullptr, v.valueChangedCallback());
    ASSERT_TRUE(ak::clickRow(outlineOf(v), 1));
    EXPECT_EQ(1, counts.runs);
    EXPECT_EQ("b", chosen);
    // At least one host context is open during the callback, and none remain after it.
    EXPECT_GE(contexts, 1u);
    EXPECT_EQ(0u, host::openContexts());
    EXPECT_TRUE(focused);
    EXPECT_TRUE(key);
    // From code, as a user's change: the list's window comes back as key, the list focused.
    other.makeKey();
    // Before valueChanged is called, another window is key and nothing is first responder, so the
    // true results below come from valueChanged itself.
    pw.ns->makeFirstResponder(nullptr);
    focused = key = false;
    v.valueChanged();
    EXPECT_EQ(2, counts.runs);
    EXPECT_TRUE(focused);
    EXPECT_TRUE(key);
    pw.remove(v);
}

TEST_F(ListViewTest, PushedEntriesGetRowsOfTheirOwnAndLeaveSelectionScrollAndItemsAsTheyWere)
{
    std::vector<std::string> ids;
    for (int i = 0; i < 10; ++i)
        ids.push_back("n" + std::to_string(i));
    // Ten rows in an 80-high view do not all fit, so the view can scroll.
    ListView v(Rect(0, 0, 200, 80), entries(ids), 2);
    PlainWindow pw(2);
    pw.add(v);
    pw.makeKey();
    __x3b1d7e42CocoaOutlineView* olv = outlineOf(v);
    NSScrollView* scroll = olv->enclosingScrollView();
    ASSERT_NE(nullptr, scroll);
    // Scrolling to row 6 moves the visible origin below 0, and later checks compare against it.
    olv->scrollRowToVisible(6);
    NSRect visible = scroll->documentVisibleRect();
    ASSERT_GT(visible.origin.y, 0);
    std::vector<NSObject*> before;
    for (NSInteger r = 0; r < 10; ++r)
        before.push_back(olv->itemAtRow(r));

    // n10 to n13 are pushed one at a time, each adding exactly one row.
    for (int i = 10; i < 14; ++i) {
        EXPECT_TRUE(v.pushEntry(ListEntry("n" + std::to_string(i), "Vn" + std::to_string(i), nullptr, true)));
        ASSERT_EQ(i + 1, olv->numberOfRows());
    }
    // The items of the first ten rows stay the same objects after the pushes.
    for (NSInteger r = 0; r < 10; ++r)
        EXPECT_EQ(before[size_t(r)], olv->itemAtRow(r)) << r;
    EXPECT_EQ(2, v.currentIndex());
    EXPECT_EQ(visible.origin.y, scroll->documentVisibleRect().origin.y);
    // The outline view's frame grows to take in the last new row.
    EXPECT_GE(olv->frame().size.height, NSMaxY(olv->rectOfRow(13)));

    // A new row's item is the cached one of its id path: a reload finds it again.
    NSObject* pushed = olv->itemAtRow(13);
    auto* item = dynamic_cast<x3b1d7e42CocoaEntryData*>(pushed);
    ASSERT_NE(nullptr, item);
    EXPECT_EQ("/n13", utf8(item->idPath()));
    EXPECT_EQ(13u, item->indexPath()->indexAtPosition(0));
    EXPECT_EQ(nuv::core::__accessImpl(*(*v.entries())[13]), item->entry());
    olv->reloadData();
    // After a reload row 13 gives back the same item.
    EXPECT_EQ(pushed, olv->itemAtRow(13));
    EXPECT_EQ(2, v.currentIndex());

    // The new rows are selected from code and by a click, and drawn once scrolled to.
    EXPECT_TRUE(v.setCurrentID("n12"));
    EXPECT_EQ(12, v.currentIndex());
    // A click on row 13 makes its entry current, as text() shows.
    ASSERT_TRUE(ak::clickRow(olv, 13));
    EXPECT_EQ("Vn13", v.text());
    pw.ns->display();
    EXPECT_NE(std::string::npos, ak::describeDisplayList(pw.ns).find("\"Vn13\""));
    pw.remove(v);
}

TEST_F(ListViewTest, StoredCopiesStayInStepAndOutliveTheCallersHandles)
{
    // Built with a rect but no entries, the view has an empty, non-null entry list.
    ListView v(Rect(0, 0, 200, 100));
    ASSERT_NE(nullptr, v.entries());
    EXPECT_TRUE(v.entries()->empty());
    ListEntry popped;
    EXPECT_FALSE(v.popEntry(popped));
    {
        ListEntry a("a", "A", &v, true);
        EXPECT_TRUE(v.pushEntry(a));
        // A second "a" is refused, and so is a default entry with no ID.
        EXPECT_FALSE(v.pushEntry(ListEntry("a", "again", nullptr, true)));
        EXPECT_FALSE(v.pushEntry(ListEntry()));
        EXPECT_TRUE(v.pushEntry(ListEntry("c", "C", nullptr, true)));
        // b goes after a, giving the stored order a, b, c; an unknown anchor "zz" is refused.
        EXPECT_TRUE(v.insertEntry("a", ListEntry("b", "B", nullptr, true)));
        EXPECT_FALSE(v.insertEntry("zz", ListEntry("d", "D", nullptr, true)));
    }
    // ids concatenates the stored entries' IDs in order; rows concatenates what the outline view
    // shows in each row.
    auto ids = [&] {
        std::string s;
        for (ListEntry* e : *v.entries())
            s += e->entryID();
        return s;
    };
    auto rows = [&] {
        std::string s;
        __x3b1d7e42CocoaOutlineView* olv = outlineOf(v);
        for (NSInteger r = 0; r < olv->numberOfRows(); ++r)
            s += utf8(olv->preparedCellAtColumn_row(0, r)->stringValue());
        return s;
    };
    EXPECT_EQ("abc", ids());
    EXPECT_EQ("ABC", rows());
    EXPECT_TRUE(v.setCurrentID("a"));
    void* data = nullptr;
    // The user data given with a's handle is still there after that handle has gone out of scope.
    EXPECT_TRUE(v.currentUserData(data));
    EXPECT_EQ(&v, data);

    ListEntry removed;
    EXPECT_TRUE(v.removeEntry("b", removed));
    EXPECT_EQ("B", removed.value());
    // Once b is removed, removing it again is refused.
    EXPECT_FALSE(v.removeEntry("b", removed));
    // pop takes the last entry, c.
    EXPECT_TRUE(v.popEntry(popped));
    EXPECT_EQ("c", popped.entryID());
    EXPECT_EQ("a", ids());
    EXPECT_EQ("A", rows());

    // A change through an entry shows after update(), which selects the same ID again.
    v.pushEntry(ListEntry("z", "Z", nullptr, true));
    v.setCurrentID("z");
    (*v.entries())[1]->setValue("Zed");
    v.update();
    EXPECT_EQ("AZed", rows());
    EXPECT_EQ("z", v.currentID());

    // setEntries skips the default entry with no ID, so only n is kept.
    v.setEntries({ListEntry(), ListEntry("n", "N", nullptr, true)});
    EXPECT_EQ("n", ids());
    EXPECT_EQ("N", rows());
    v.clearEntries();
    EXPECT_EQ("", ids());
    EXPECT_EQ(0, outlineOf(v)->numberOfRows());

    // A default-built handle has no list, refuses every change, duplicates to null and reports an
    // unknown type.
    ListView empty;
    EXPECT_EQ(nullptr, empty.entries());
    EXPECT_EQ(-1, empty.currentIndex());
    EXPECT_FALSE(empty.setCurrentIndex(0));
    EXPECT_FALSE(empty.pushEntry(ListEntry("a", "A", nullptr, true)));
    EXPECT_EQ(nullptr, empty.duplicate());
    empty.update();
    EXPECT_EQ(nuv::core::UnknownWidgetType, empty.type());
}

TEST_F(ListViewTest, DuplicatesCopiesAndAssignmentReleaseEachRecordOnce)
{
    int marker = 0;
    // Both entries carry &marker as user data, and b is disabled.
    ListView v(Rect(0, 0, 200, 100), {ListEntry("a", "A", &marker, true), ListEntry("b", "B", &marker, false)}, 1);
    EXPECT_EQ(nuv::core::ListViewWidgetType, v.type());
    EXPECT_EQ(nuv::plugin::Widget::ListViewType, nuv::core::__accessImpl(v)->type());
    // A duplicate is a new view, not equal to v; its entries copy ID, value and enabled flag but
    // not user data.
    std::unique_ptr<ListView> dup(v.duplicate());
    ASSERT_NE(nullptr, dup);
    EXPECT_NE(v, *dup);
    ASSERT_EQ(2u, dup->entries()->size());
    ListEntry* b = (*dup->entries())[1];
    EXPECT_EQ("b", b->entryID());
    EXPECT_EQ("B", b->value());
    EXPECT_FALSE(b->enabled());
    EXPECT_EQ(nullptr, b->userData());
    b->setValue("changed");
    // Changing the duplicate's entry leaves v's entry and its user data as they were.
    EXPECT_EQ("B", (*v.entries())[1]->value());
    EXPECT_EQ(&marker, (*v.entries())[1]->userData());

    // Handles share one list; the last one to go takes the copies with it.
    std::unique_ptr<ListView> copy(v.clone());
    EXPECT_EQ(v, *copy);
    copy.reset();
    EXPECT_EQ(2u, v.entries()->size());
    // kept is a copy of a's handle, taken before v is reassigned.
    ListEntry kept = *(*v.entries())[0];
    ListView target(Rect(0, 0, 10, 10), {ListEntry("t", "T", nullptr, true)}, 0);
    target = v;  // target was the last handle of its list
    EXPECT_EQ(v, target);
    EXPECT_EQ(2u, target.entries()->size());
    // v now refers to the duplicate's view, while target keeps the old list.
    v = *dup;
    // target still has b current, and kept still reads "A" after v was reassigned.
    EXPECT_EQ("A", target.currentID() == "b" ? kept.value() : "");
    EXPECT_EQ(1, target.currentIndex());

    // The handle lookup makes list handles for list implementations.
    std::unique_ptr<nuv::core::Widget> found(nuv::core::Widget::__lookup(nuv::core::__accessImpl(target)));
    ASSERT_NE(nullptr, dynamic_cast<ListView*>(found.get()));
    EXPECT_EQ(target, *found);
}
