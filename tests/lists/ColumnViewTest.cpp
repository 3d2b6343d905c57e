// The column view's implementation and its entries: columns and header, values per column, widths
// kept and locked, copies, and the image click with its clicked entry and column.
#include <memory>

#include "framework/Sources/lists/nuvpluginColumnEntryData.h"
#include "framework/Sources/lists/nuvpluginColumnView.h"
#include "framework/cocoa/x3b1d7e42CocoaColumnView.h"
#include "framework/core/lists/ColumnEntry.h"
#include "framework/utils/Callback.h"
#include "platform/appkit/NSString.h"
#include "platform/appkit/NSTableColumn.h"
#include "platform/appkit/NSTableHeaderCell.h"
#include "platform/appkit/OutlineAutomation.h"
#include "tests/lists/ListFixture.h"
#include "tests/lists/PlainWindow.h"

using nuv::core::ColumnEntry;
using nuv::core::EntryValue;
using nuv::core::ImageIDs;
using nuv::plugin::ColumnView;

namespace {

// Holds the builders for the implementation-level views, whose entry lists are raw record
// pointers.
class ColumnViewTest : public ListTest {
protected:
    // Records made here are the views' to delete.
    static ColumnView::EntryList rows(std::vector<std::vector<std::string>> const& values)
    {
        ColumnView::EntryList out;
        for (size_t i = 0; i < values.size(); ++i)
            out.push_back(new nuv::plugin::ColumnEntryData("r" + std::to_string(i), values[i], {}, true, {}));
        return out;
    }
    static ColumnView::NameList names(std::vector<std::string> const& n)
    {
        ColumnView::NameList out;
        for (std::string const& s : n)
            out.push_back(s);
        return out;
    }
};

// Guards against a null string or a null UTF-8 pointer, which a std::string cannot be built from.
std::string utf8(NSString* s) { return s && s->UTF8String() ? s->UTF8String() : ""; }

// Counts its runs and reads the clicked entry's ID and column while it runs, using "" when no
// entry is reported.
struct Probe {
    ColumnView* view = nullptr;
    std::string entry;
    int column = -2;
    int runs = 0;
    void run()
    {
        ++runs;
        entry = view->clickedEntry() ? view->clickedEntry()->entryID() : "";
        column = view->clickedColumnIndex();
    }
};

TEST_F(ColumnViewTest, ColumnEntriesConvertTheirValuesPerColumn)
{
    // Holds two texts with an image between them, plus three user data slots, one of which points
    // at the entry itself.
    ColumnEntry e("id", {EntryValue("a"), EntryValue(ImageIDs(5, 0)), EntryValue("c")}, {nullptr, &e, nullptr}, true);
    std::vector<EntryValue> back = e.values();
    ASSERT_EQ(3u, back.size());
    EXPECT_EQ(EntryValue("a"), back[0]);
    EXPECT_EQ(EntryValue(ImageIDs(5, 0)), back[1]);
    EXPECT_EQ(EntryValue::StringValueType, back[2].type());
    // The implementation stores one string per column, and the image column reads as "".
    EXPECT_EQ((std::vector<std::string>{"a", "", "c"}), nuv::core::__accessImpl(e)->values());
    EXPECT_EQ(3u, e.userData().size());
    // Copies share one record: setting values on the copy changes what e returns.
    ColumnEntry copy(e);
    copy.setValues({EntryValue(ImageIDs(0, 7))});
    EXPECT_EQ(EntryValue(ImageIDs(0, 7)), e.values()[0]);
    // Only a light or dark id makes a picture; other ids alone come back as an empty text.
    ImageIDs twoX;
    twoX.lightID_2x = 9;
    copy.setValues({EntryValue(twoX)});
    EXPECT_EQ(EntryValue(""), e.values()[0]);
    // An entry with an empty ID counts as empty, and a default entry has no values.
    EXPECT_TRUE(ColumnEntry("", {}, {}, true).isEmpty());
    EXPECT_TRUE(ColumnEntry().values().empty());
}

TEST_F(ColumnViewTest, ColumnsHeaderValuesWidthsAndTheLock)
{
    // Row r1 has one value for two columns, so its second cell shows "".
    ColumnView named(nuv::plugin::Rect(0, 0, 300, 120), names({"Name", "Size"}),
                     rows({{"alpha", "1"}, {"b"}, {"gamma ray", "300"}}), 1);
    auto* scroll = dynamic_cast<x3b1d7e42CocoaColumnView*>(named.platformWidget());
    ASSERT_NE(nullptr, scroll);
    NSOutlineView* outline = scroll->olv();
    ASSERT_NE(nullptr, outline->headerView());
    ASSERT_EQ(2, outline->numberOfColumns());
    // Column identifiers are the column indices as text, and the header cells carry the names.
    EXPECT_EQ("0", utf8(outline->tableColumnList()[0]->identifier()));
    EXPECT_EQ("Size", utf8(outline->tableColumnList()[1]->headerCell()->stringValue()));
    EXPECT_EQ("300", utf8(outline->preparedCellAtColumn_row(1, 2)->stringValue()));
    EXPECT_EQ("", utf8(outline->preparedCellAtColumn_row(1, 1)->stringValue()));
    EXPECT_EQ(1, named.currentIndex());
    EXPECT_EQ("r1", named.currentID());
    EXPECT_EQ("", named.text());
    named.setText("x");
    EXPECT_EQ("", named.text());
    // Fitted to the widest cell of each column.
    std::vector<double> fitted = named.columnWidths();
    ASSERT_EQ(2u, fitted.size());
    EXPECT_EQ(outline->preparedCellAtColumn_row(0, 2)->cellSize().width, fitted[0]);

    // A view built from a count has no header and no names, and with no rows every fitted width is
    // 0.
    ColumnView counted(nuv::plugin::Rect(0, 0, 300, 120), uint16_t(3), rows({}), -1);
    EXPECT_FALSE(counted.hasHeader());
    EXPECT_EQ(nullptr, counted.columnNames());
    EXPECT_EQ(nullptr, dynamic_cast<x3b1d7e42CocoaColumnView*>(counted.platformWidget())->olv()->headerView());
    EXPECT_EQ((std::vector<double>{0, 0, 0}), counted.columnWidths());

    // A negative width is stored as its magnitude, so -80 reads back as 80, and the third value
    // has no column to go to.
    named.setColumnWidths({100, -80, 60});
    EXPECT_EQ((std::vector<double>{100, 80}), named.columnWidths());
    // A user's drag survives new entries.
    PlainWindow pw(2, NSMakeRect(100, 100, 400, 300));
    pw.window->addWidget(&named);
    pw.makeKey();
    // Dragging by 50 takes column 0 from 100 to 150.
    EXPECT_TRUE(ak::dragColumnEdge(outline, 0, 50));
    EXPECT_EQ(150, named.columnWidths()[0]);
    named.setEntries(rows({{"x"}}), true);
    EXPECT_EQ(150, named.columnWidths()[0]);
    // With no row selected the recorded index answers.
    EXPECT_TRUE(named.setCurrentIndex(0));
    named.deselectAll();
    EXPECT_EQ(0, named.currentIndex());
    EXPECT_FALSE(named.setCurrentIndex(3));

    named.setColumnWidthsLocked(true);
    EXPECT_TRUE(named.columnWidthsLocked());
    // With the lock on, the drag still reports success, but the width stays at 150.
    EXPECT_TRUE(ak::dragColumnEdge(outline, 0, 50));
    EXPECT_EQ(150, named.columnWidths()[0]);
    // The lock, the header and the names carry through a clone of a clone.
    std::unique_ptr<ColumnView> copy(named.clone());
    std::unique_ptr<ColumnView> copyOfCopy(copy->clone());
    EXPECT_TRUE(copyOfCopy->columnWidthsLocked());
    EXPECT_TRUE(copyOfCopy->hasHeader());
    EXPECT_EQ("Size", (*copyOfCopy->columnNames())[1]);
    pw.window->removeWidget(&named);
}

TEST_F(ColumnViewTest, AnImageClickReportsItsEntryAndColumnOnlyInsideTheCallback)
{
    // One image-ID entry per column; only column 1 of the "pic" row has an ID, so only that cell
    // shows a picture.
    std::vector<nuv::plugin::ColumnImageIDs> ids(2);
    ids[1].lightID = 501;
    ColumnView::EntryList list;
    list.push_back(new nuv::plugin::ColumnEntryData("plain", {"p", "q"}, {}, true, {}));
    list.push_back(new nuv::plugin::ColumnEntryData("pic", {"t", ""}, ids, true, {}));
    ColumnView view(nuv::plugin::Rect(0, 0, 300, 120), names({"A", "B"}), list, 0);
    // Fixed widths of 100 fix where each column's cells lie for the clicks below.
    view.setColumnWidths({100, 100});
    Probe probe;
    probe.view = &view;
    view.setImageClickCallback(new nuv::utils::__Callback<Probe>(&probe, &Probe::run));
    PlainWindow pw(2, NSMakeRect(100, 100, 400, 300));
    pw.window->addWidget(&view);
    pw.makeKey();
    NSOutlineView* outline = dynamic_cast<x3b1d7e42CocoaColumnView*>(view.platformWidget())->olv();
    // Column 0 of the image row has no image: a plain click selects it.
    ASSERT_TRUE(ak::pressAndRelease(outline, ak::pointInCell(outline, 1, 0, 3, 3), ak::pointInCell(outline, 1, 0, 3, 3)));
    EXPECT_EQ(1, view.currentIndex());
    EXPECT_EQ(0, probe.runs);
    // Putting the selection back on row 0 lets the next check show that the image click does not
    // select.
    view.setCurrentIndex(0);
    ASSERT_TRUE(ak::pressAndRelease(outline, ak::pointInCell(outline, 1, 1, 3, 3), ak::pointInCell(outline, 1, 1, 4, 4)));
    EXPECT_EQ(1, probe.runs);
    EXPECT_EQ("pic", probe.entry);
    EXPECT_EQ(1, probe.column);
    EXPECT_EQ(nullptr, view.clickedEntry());
    EXPECT_EQ(-1, view.clickedColumnIndex());
    EXPECT_EQ(0, view.currentIndex());
    // The static _lastImageClickWidget still names the view once the callback has returned.
    EXPECT_EQ(&view, nuv::plugin::Widget::_lastImageClickWidget);
    pw.window->removeWidget(&view);
}

}  // namespace
