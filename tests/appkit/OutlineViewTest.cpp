// The outline view of the stand-in: rows built on need, reloads, expansion notices, the order of a
// click with cell tracking, the triangle, column edges, the display list and the cell attributes.
#include <memory>

#include "platform/appkit/Automation.h"
#include "platform/appkit/NSArray.h"
#include "platform/appkit/NSButtonCell.h"
#include "platform/appkit/NSColor.h"
#include "platform/appkit/NSDictionary.h"
#include "platform/appkit/NSEvent.h"
#include "platform/appkit/NSImage.h"
#include "platform/appkit/NSIndexPath.h"
#include "platform/appkit/NSIndexSet.h"
#include "platform/appkit/NSNotification.h"
#include "platform/appkit/NSOutlineView.h"
#include "platform/appkit/NSOutlineViewDataSource.h"
#include "platform/appkit/NSOutlineViewDelegate.h"
#include "platform/appkit/NSScrollView.h"
#include "platform/appkit/NSTableColumn.h"
#include "platform/appkit/NSTableHeaderCell.h"
#include "platform/appkit/NSTableHeaderView.h"
#include "platform/appkit/NSTextFieldCell.h"
#include "platform/appkit/NSWindow.h"
#include "platform/appkit/OutlineAutomation.h"
#include "tests/appkit/AppKitFixture.h"

namespace ak = nuvappkit::automation;

namespace {

// Each node owns its children and releases them when it is destroyed, so releasing the root frees
// the whole tree.
class Node : public NSObject {
public:
    static const char* className() { return "Node"; }
    Node* initWithName(std::string const& n)
    {
        NSObject::init();
        name = n;
        return this;
    }
    std::string name;
    std::vector<Node*> children;
    // Kept apart from children, so a node can get children later and be marked expandable, as b
    // is.
    bool expandable = false;

protected:
    ~Node() override
    {
        for (Node* c : children)
            c->release();
    }
};

// A cell that records its tracking and, like a real one, takes the release from the window.
class LoggingCell : public NSTextFieldCell {
public:
    static const char* className() { return "LoggingCell"; }
    std::vector<std::string>* log = nullptr;
    // Logs which kind of tracking the outline view asked for, then lets the text cell do the
    // tracking.
    bool trackMouse_inRect_ofView_untilMouseUp(NSEvent* e, NSRect frame, NSView* view, bool until) override
    {
        log->push_back(std::string("track:") + (until ? "untilUp" : "inside"));
        return NSTextFieldCell::trackMouse_inRect_ofView_untilMouseUp(e, frame, view, until);
    }
    // Preferring tracking until mouse up is why a click logs "track:untilUp".
    bool instancePrefersTrackingUntilMouseUp() const override { return true; }
};

class Source : public NSObject, public NSOutlineViewDataSource, public NSOutlineViewDelegate {
public:
    static const char* className() { return "Source"; }
    Node* root = nullptr;
    std::vector<std::string> log;
    bool trackCells = false;
    bool allowChange = true;
    NSEvent* eventAtAction = nullptr;
    LoggingCell* cell = nullptr;
    int childAsks = 0;

    // Answers yes for every selector except the data cell one, which it answers only while
    // trackCells is set; otherwise the outline view uses its own cells.
    bool respondsToSelector(SEL s) const override
    {
        return s != SEL("outlineView:dataCellForTableColumn:item:") || trackCells;
    }
    // A null item means the root. Each count is logged, so a test can see which items a reload or
    // insert asked for.
    NSInteger outlineView_numberOfChildrenOfItem(NSOutlineView*, NSObject* item) override
    {
        Node* n = item ? static_cast<Node*>(item) : root;
        log.push_back("children:" + (item ? n->name : std::string("root")));
        return NSInteger(n->children.size());
    }
    // Child fetches are counted rather than logged, so the log shows only the count requests.
    NSObject* outlineView_child_ofItem(NSOutlineView*, NSInteger i, NSObject* item) override
    {
        Node* n = item ? static_cast<Node*>(item) : root;
        ++childAsks;
        return n->children[size_t(i)];
    }
    bool outlineView_isItemExpandable(NSOutlineView*, NSObject* item) override { return static_cast<Node*>(item)->expandable; }
    NSObject* outlineView_objectValueForTableColumn_byItem(NSOutlineView*, NSTableColumn* c, NSObject* item) override
    {
        std::string value = static_cast<Node*>(item)->name + "." + c->identifier()->UTF8String();
        log.push_back("value:" + value);
        return NSString::stringWithUTF8String(value.c_str());
    }
    // With the intercell height of 4 set in SetUp, rows are 18 high and "tall" is 34.
    CGFloat outlineView_heightOfRowByItem(NSOutlineView*, NSObject* item) override
    {
        return static_cast<Node*>(item)->name == "tall" ? 30 : 14;
    }
    // Only requests for a real column get the logging cell; a null column gets null.
    NSCell* outlineView_dataCellForTableColumn_item(NSOutlineView*, NSTableColumn* c, NSObject*) override
    {
        return c ? cell : nullptr;
    }
    bool outlineView_shouldTrackCell_forTableColumn_item(NSOutlineView*, NSCell*, NSTableColumn*, NSObject*) override
    {
        log.push_back("shouldTrack");
        return trackCells;
    }
    bool selectionShouldChangeInOutlineView(NSOutlineView*) override
    {
        log.push_back("shouldChange");
        return allowChange;
    }
    void outlineViewSelectionDidChange(NSNotification* n) override
    {
        log.push_back("didChange:" + std::to_string(static_cast<NSOutlineView*>(n->object())->selectedRow()));
    }
    void outlineViewItemDidExpand(NSNotification* n) override { log.push_back("expanded:" + noticeItem(n)); }
    void outlineViewItemDidCollapse(NSNotification* n) override { log.push_back("collapsed:" + noticeItem(n)); }

    // The item comes from the notice's userInfo under the key "NSObject", giving "?" when it is
    // missing or not a Node.
    static std::string noticeItem(NSNotification* n)
    {
        Node* node = dynamic_cast<Node*>(n->userInfo()->objectForKey(NSString::stringWithUTF8String("NSObject")));
        return node ? node->name : "?";
    }

protected:
    // Keeps the event current when the action arrives, so a test can check that the action came
    // from the mouse-up.
    bool performSelectorImpl(SEL s, NSObject* arg, NSObject** result) override
    {
        if (s != SEL("act:"))
            return NSObject::performSelectorImpl(s, arg, result);
        eventAtAction = NSApplication::sharedApplication()->currentEvent();
        log.push_back("action");
        return true;
    }
};

// The log without the values asked while cells are prepared and drawn.
std::vector<std::string> withoutValues(std::vector<std::string> const& log)
{
    std::vector<std::string> out;
    for (std::string const& line : log)
        if (line.compare(0, 6, "value:") != 0)
            out.push_back(line);
    return out;
}

Node* node(std::string const& name, std::vector<Node*> children = {}, bool expandable = false)
{
    Node* n = alloc<Node>()->initWithName(name);
    n->children = children;
    // Any node given children is marked expandable.
    n->expandable = expandable || !children.empty();
    return n;
}

class OutlineViewTest : public AppKitFixture {
protected:
    // The window is 300 by 200, with a bordered scroll view holding a 185-wide outline view, two
    // 80-wide columns A and B, and column A as the outline column. The tree is root, then a (a1,
    // and a2 with a21), b and tall.
    void SetUp() override
    {
        AppKitFixture::SetUp();
        window = alloc<NSWindow>()->initWithContentRect_styleMask_backing_defer(NSMakeRect(0, 0, 300, 200),
                                                                               NSWindowStyleMaskTitled, NSBackingStoreBuffered, false);
        // Keeping the window on close leaves TearDown's release as the one that frees it.
        window->setReleasedWhenClosed(false);
        scroll = static_cast<NSScrollView*>(alloc<NSScrollView>()->initWithFrame(NSMakeRect(10, 10, 200, 150)));
        scroll->setBorderType(NSLineBorder);
        outline = static_cast<NSOutlineView*>(alloc<NSOutlineView>()->initWithFrame(NSMakeRect(0, 0, 185, 150)));
        outline->setIntercellSpacing(NSMakeSize(0, 4));
        for (const char* id : {"A", "B"}) {
            NSTableColumn* c = alloc<NSTableColumn>()->initWithIdentifier(str(id));
            c->setWidth(80);
            c->headerCell()->setStringValue(str(id));
            outline->addTableColumn(c);
            // The test's own reference to the column is dropped once the column is added.
            c->release();
        }
        outline->setOutlineTableColumn(outline->tableColumnList()[0]);
        source = static_cast<Source*>(alloc<Source>()->init());
        source->root = node("root", {node("a", {node("a1"), node("a2", {node("a21")})}), node("b"), node("tall")});
        outline->setDelegate(source);
        outline->setDataSource(source);
        outline->setTarget(source);
        outline->setAction(SEL("act:"));
        scroll->setDocumentView(outline);
        window->contentView()->addSubview(scroll);
        window->makeKeyAndOrderFront(nullptr);
    }
    void TearDown() override
    {
        // The outline view is cut off from the source before the source and its tree are released.
        outline->setDataSource(nullptr);
        outline->setDelegate(nullptr);
        window->orderOut(nullptr);
        scroll->release();
        outline->release();
        source->root->release();
        if (source->cell)
            source->cell->release();
        source->release();
        window->release();
        AppKitFixture::TearDown();
    }
    // Depth-first search of the tree as it now stands, returning the first node with the name or
    // null.
    Node* find(std::string const& name)
    {
        std::vector<Node*> stack{source->root};
        while (!stack.empty()) {
            Node* n = stack.back();
            stack.pop_back();
            if (n->name == name)
                return n;
            stack.insert(stack.end(), n->children.begin(), n->children.end());
        }
        return nullptr;
    }

    NSWindow* window = nullptr;
    NSScrollView* scroll = nullptr;
    NSOutlineView* outline = nullptr;
    Source* source = nullptr;
};

TEST_F(OutlineViewTest, RowsAreBuiltOnNeedAndReloadsAskTheRootAndEveryExpandedItemDepthFirst)
{
    EXPECT_TRUE(source->log.empty());
    // Counting rows asks only for the root's children; a1 has no row while a is collapsed, and row
    // 3 is past the three rows.
    EXPECT_EQ(3, outline->numberOfRows());
    EXPECT_EQ((std::vector<std::string>{"children:root"}), source->log);
    EXPECT_EQ(-1, outline->rowForItem(find("a1")));
    EXPECT_EQ(nullptr, outline->itemAtRow(3));

    source->log.clear();
    outline->expandItem(find("a"));
    outline->expandItem(find("a2"));
    // Each expansion asks for the item's children and then posts its notice.
    EXPECT_EQ((std::vector<std::string>{"children:a", "expanded:a", "children:a2", "expanded:a2"}), source->log);
    EXPECT_EQ(6, outline->numberOfRows());
    EXPECT_EQ(find("a2"), outline->parentForItem(find("a21")));
    // Top-level items are level 0, so a21 under a and a2 is level 2, and a top-level item has no
    // parent.
    EXPECT_EQ(2, outline->levelForItem(find("a21")));
    EXPECT_EQ(nullptr, outline->parentForItem(find("a")));

    source->log.clear();
    outline->reloadItem_reloadChildren(nullptr, true);
    // A full reload asks the root and then each expanded item, depth first.
    EXPECT_EQ((std::vector<std::string>{"children:root", "children:a", "children:a2"}), source->log);
    // Values are asked only for rows prepared or drawn.
    for (std::string const& line : source->log)
        EXPECT_EQ(std::string::npos, line.find("value:"));

    // Collapsing hides the subtree; from code it tells the delegate too.
    source->log.clear();
    outline->collapseItem(find("a"));
    EXPECT_EQ((std::vector<std::string>{"collapsed:a"}), source->log);
    EXPECT_EQ(-1, outline->rowForItem(find("a21")));
    EXPECT_EQ(3, outline->numberOfRows());
    // Items that are not expandable, or not shown, do not expand.
    outline->expandItem(find("b"));
    outline->expandItem(find("a21"));
    EXPECT_EQ(3, outline->numberOfRows());
}

TEST_F(OutlineViewTest, SelectionFollowsItsItemsThroughReloadsAndTellsOnlyWhenItemsGo)
{
    outline->expandItem(find("a"));
    // With a expanded the rows are a, a1, a2, b, tall, so row 3 is b. Collapsing a moves b to row
    // 1, and the selection follows it without a change notice.
    outline->selectRowIndexes_byExtendingSelection(NSIndexSet::indexSetWithIndex(3), false);
    EXPECT_EQ(find("b"), outline->itemAtRow(outline->selectedRow()));
    source->log.clear();
    outline->collapseItem(find("a"));
    EXPECT_EQ(1, outline->selectedRow());
    EXPECT_EQ((std::vector<std::string>{"collapsed:a"}), source->log);

    // The item goes from the data: the reload drops it from the selection and says so.
    source->log.clear();
    Node* b = find("b");
    // The tree no longer owns b once it is erased, so the test releases it after the reload.
    source->root->children.erase(source->root->children.begin() + 1);
    outline->reloadItem_reloadChildren(nullptr, true);
    EXPECT_EQ(-1, outline->selectedRow());
    EXPECT_EQ((std::vector<std::string>{"children:root", "didChange:-1"}), source->log);
    b->release();

    // Selecting what is selected, or rows that do not exist, tells nothing.
    outline->selectRowIndexes_byExtendingSelection(NSIndexSet::indexSetWithIndex(0), false);
    source->log.clear();
    outline->selectRowIndexes_byExtendingSelection(NSIndexSet::indexSetWithIndex(0), false);
    // Row 9 does not exist, so even an extending selection of it changes nothing.
    outline->selectRowIndexes_byExtendingSelection(NSIndexSet::indexSetWithIndex(9), true);
    EXPECT_TRUE(source->log.empty());
    outline->setAllowsEmptySelection(false);
    // When an empty selection is not allowed, deselecting all leaves row 0 selected.
    outline->deselectAll(nullptr);
    EXPECT_EQ(0, outline->selectedRow());
    // A new data source starts without rows, expansion or selection.
    outline->setDataSource(source);
    EXPECT_EQ(-1, outline->selectedRow());
}

TEST_F(OutlineViewTest, InsertedItemsAloneAreAskedForAndTheOtherRowsKeepTheirItemsAndSelection)
{
    outline->expandItem(find("a"));  // a, a1, a2, b, tall
    outline->selectRowIndexes_byExtendingSelection(NSIndexSet::indexSetWithIndex(3), false);
    // Taken before the inserts, to measure how far the row for tall moves.
    NSRect tall = outline->rectOfRow(4);
    source->log.clear();
    source->childAsks = 0;
    // One before b at the top, one after a's last child.
    Node* x = node("x");
    source->root->children.insert(source->root->children.begin() + 1, x);
    // One insert in the root and one under a cause one child fetch each and one count request per
    // parent; the other rows are not asked for again.
    outline->insertItemsAtIndexes_inParent_withAnimation(NSIndexSet::indexSetWithIndex(1), nullptr,
                                                         NSTableViewAnimationEffectNone);
    Node* a3 = node("a3");
    find("a")->children.push_back(a3);
    outline->insertItemsAtIndexes_inParent_withAnimation(NSIndexSet::indexSetWithIndex(2), find("a"),
                                                         NSTableViewAnimationEffectNone);
    EXPECT_EQ(2, source->childAsks);
    EXPECT_EQ((std::vector<std::string>{"children:root", "children:a"}), source->log);
    std::vector<Node*> rows{find("a"), find("a1"), find("a2"), a3, x, find("b"), find("tall")};
    ASSERT_EQ(NSInteger(rows.size()), outline->numberOfRows());
    for (size_t r = 0; r < rows.size(); ++r)
        EXPECT_EQ(rows[r], outline->itemAtRow(NSInteger(r))) << r;
    EXPECT_EQ(find("a"), outline->parentForItem(a3));
    EXPECT_EQ(1, outline->levelForItem(a3));
    EXPECT_EQ(4, outline->rowForItem(x));
    // The selected item moved down with its row, without a notice; the rows below moved by two rows.
    EXPECT_EQ(5, outline->selectedRow());
    // Two new 18-high rows above it move tall down by 36, from row 4 to row 6.
    EXPECT_EQ(tall.origin.y + 2 * 18, outline->rectOfRow(6).origin.y);
    EXPECT_EQ(6, outline->rowAtPoint(NSMakePoint(5, NSMidY(outline->rectOfRow(6)))));

    // Under a collapsed parent no row comes, but the parent gets its triangle.
    Node* b = find("b");
    b->children.push_back(node("b1"));
    b->expandable = true;
    outline->insertItemsAtIndexes_inParent_withAnimation(NSIndexSet::indexSetWithIndex(0), b,
                                                         NSTableViewAnimationEffectNone);
    // b is collapsed, so b1 adds no row, but b at row 5 now has a triangle frame; expanding b puts
    // b1 at row 6.
    EXPECT_EQ(7, outline->numberOfRows());
    EXPECT_FALSE(NSIsEmptyRect(outline->frameOfOutlineCellAtRow(5)));
    outline->expandItem(b);
    EXPECT_EQ(6, outline->rowForItem(find("b1")));

    // A new row is drawn and takes a click.
    window->display();
    EXPECT_NE(std::string::npos, ak::describeDisplayList(window).find("\"x.A\""));
    // Clicking row 4, column 0 selects x.
    ASSERT_TRUE(ak::clickRow(outline, 4, 0));
    EXPECT_EQ(x, outline->itemAtRow(outline->selectedRow()));
}

TEST_F(OutlineViewTest, AClickAsksThenTracksThenSelectsAndSendsTheActionAtTheRelease)
{
    // With trackCells set, the source hands out this cell and allows it to track.
    source->cell = static_cast<LoggingCell*>(alloc<LoggingCell>()->initTextCell(str("")));
    source->cell->log = &source->log;
    source->trackCells = true;
    // Builds the rows first, so the cleared log holds only what the click causes.
    outline->numberOfRows();
    source->log.clear();
    ASSERT_TRUE(ak::clickRow(outline, 1, 1));
    // A click asks whether the selection may change, then whether to track, then tracks, selects
    // and sends the action. The action's current event is the mouse-up and the queue is empty, so
    // the cell took the release.
    EXPECT_EQ((std::vector<std::string>{"shouldChange", "shouldTrack", "track:untilUp", "didChange:1", "action"}),
              withoutValues(source->log));
    ASSERT_NE(nullptr, source->eventAtAction);
    EXPECT_EQ(NSEventTypeLeftMouseUp, source->eventAtAction->type());
    EXPECT_FALSE(NSApplication::sharedApplication()->hasQueuedEvents());

    // Clicking the selected row changes nothing but still acts; a refusal keeps the selection.
    source->log.clear();
    source->trackCells = false;
    ASSERT_TRUE(ak::clickRow(outline, 1, 0));
    // Clicking the selected row posts no change notice but still sends the action.
    EXPECT_EQ((std::vector<std::string>{"shouldChange", "shouldTrack", "action"}), withoutValues(source->log));
    source->allowChange = false;
    // With the change refused, the click on row 0 leaves row 1 selected.
    ASSERT_TRUE(ak::clickRow(outline, 0, 0));
    EXPECT_EQ(1, outline->selectedRow());
    // A disabled outline view ignores clicks.
    source->allowChange = true;
    outline->setEnabled(false);
    source->log.clear();
    // The click helper still succeeds, but a disabled outline view asks, selects and sends
    // nothing.
    ASSERT_TRUE(ak::clickRow(outline, 0, 0));
    EXPECT_TRUE(withoutValues(source->log).empty());
    EXPECT_EQ(1, outline->selectedRow());
}

TEST_F(OutlineViewTest, TheTriangleTogglesExpansionOnlyAndColumnEdgesDragWhenResizingIsAllowed)
{
    // Row 1 is b, which has no children and so no triangle.
    EXPECT_FALSE(ak::clickDisclosureTriangle(outline, 1));  // "b" has none
    source->log.clear();
    ASSERT_TRUE(ak::clickDisclosureTriangle(outline, 0));
    EXPECT_EQ((std::vector<std::string>{"children:a", "expanded:a"}), withoutValues(source->log));
    // The triangle only expands a; it selects no row.
    EXPECT_EQ(-1, outline->selectedRow());
    EXPECT_EQ(5, outline->numberOfRows());
    // Children are indented past the triangle in the outline column only.
    EXPECT_EQ(32, outline->frameOfCellAtColumn_row(0, 1).origin.x);
    EXPECT_EQ(80, outline->frameOfCellAtColumn_row(1, 1).origin.x);
    ASSERT_TRUE(ak::clickDisclosureTriangle(outline, 0));
    EXPECT_EQ("collapsed:a", withoutValues(source->log).back());
    EXPECT_EQ(3, outline->numberOfRows());

    NSTableColumn* first = outline->tableColumnList()[0];
    ASSERT_TRUE(ak::dragColumnEdge(outline, 0, 25));
    // Dragging the edge of column A by 25 widens it from 80 to 105; once resizing is off the same
    // drag changes nothing.
    EXPECT_EQ(105, first->width());
    outline->setAllowsColumnResizing(false);
    ASSERT_TRUE(ak::dragColumnEdge(outline, 0, 25));
    EXPECT_EQ(105, first->width());
    // Without a header there is no edge to drag, and the rows take its room.
    NSRect withHeader = scroll->documentVisibleRect();
    outline->setHeaderView(nullptr);
    EXPECT_FALSE(ak::dragColumnEdge(outline, 0, 25));
    // Removing the header gives its kHeight to the rows' visible height.
    EXPECT_EQ(withHeader.size.height + NSTableHeaderView::kHeight, scroll->documentVisibleRect().size.height);
}

TEST_F(OutlineViewTest, TheDisplayListHasTheHeaderAndOnlyVisibleRowsEachFillThenCells)
{
    // Enough rows to run past the visible area (150 - 2 border - 17 header).
    for (int i = 0; i < 20; ++i)
        source->root->children.push_back(node("n" + std::to_string(i)));
    outline->reloadData();
    // Visible height is 131. Rows a and b take 0 to 36, tall 36 to 70, and n0 to n3 start at 70,
    // 88, 106 and 124, so n3 is drawn and n10 is not.
    outline->selectRowIndexes_byExtendingSelection(NSIndexSet::indexSetWithIndex(1), false);
    window->display();
    std::string list = ak::describeDisplayList(window);
    EXPECT_NE(std::string::npos, list.find("NSTableHeaderView"));
    EXPECT_NE(std::string::npos, list.find("\"A\""));
    // The selected row b fills 0..185 by 18..36, and that fill comes before the row's cell text.
    size_t fill = list.find("fill-rect 0 18 185 18");
    size_t cell = list.find("\"b.A\"");
    ASSERT_NE(std::string::npos, fill) << list;
    ASSERT_NE(std::string::npos, cell);
    EXPECT_LT(fill, cell);
    // Row heights come from the delegate: "tall" is 30 + 4.
    EXPECT_EQ(34, outline->rectOfRow(2).size.height);
    EXPECT_NE(std::string::npos, list.find("\"n3.A\""));
    EXPECT_EQ(std::string::npos, list.find("\"n10.A\""));
    // Row 22 is n19, since the three top-level rows come before n0 to n19.
    ak::clickRow(outline, 22, 0);
    EXPECT_EQ(22, outline->selectedRow());
    EXPECT_NE(std::string::npos, ak::describeOutlineView(outline).find("  22 level=0 selected \"n19.A\" \"n19.B\""));
    // The window's description carries the outline view, its outline column and its rows.
    std::string text = ak::describeWindow(window);
    EXPECT_NE(std::string::npos, text.find("  outline-view rows=23 columns=2 selected=22 enabled outline-column=0 header "
                                           "\"A\" \"B\" frame "))
        << text;
    EXPECT_NE(std::string::npos, text.find("\n    22 level=0 selected \"n19.A\" \"n19.B\"\n")) << text;
}

TEST_F(OutlineViewTest, CellsCopyTheirAttributesAndStandardTrackingEndsAtOnceOnARelease)
{
    NSTextFieldCell* cell = static_cast<NSTextFieldCell*>(alloc<NSTextFieldCell>()->initTextCell(str("x")));
    cell->setTarget(outline);
    cell->setAction(SEL("act:"));
    cell->setLineBreakMode(NSLineBreakByTruncatingTail);
    cell->setBezelStyle(NSTextFieldRoundedBezel);
    cell->setAllowsMixedState(true);
    cell->setBackgroundStyle(NSBackgroundStyleEmphasized);
    cell->setControlSize(NSControlSizeSmall);
    // The copy must keep every attribute set above, the target and action included, and it is a
    // separate object released on its own.
    NSTextFieldCell* copy = dynamic_cast<NSTextFieldCell*>(cell->copyWithZone(nullptr));
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(outline, copy->target());
    EXPECT_EQ(SEL("act:"), copy->action());
    EXPECT_EQ(NSLineBreakByTruncatingTail, copy->lineBreakMode());
    EXPECT_EQ(NSTextFieldRoundedBezel, copy->bezelStyle());
    EXPECT_TRUE(copy->allowsMixedState());
    EXPECT_EQ(NSBackgroundStyleEmphasized, copy->backgroundStyle());
    EXPECT_EQ(NSControlSizeSmall, copy->controlSize());
    EXPECT_STREQ("x", copy->stringValue()->UTF8String());
    copy->release();
    // Decoding from a null coder still gives a text cell.
    NSCell* coded = alloc<NSCell>()->initWithCoder(nullptr);
    EXPECT_EQ(NSTextCellType, coded->type());
    coded->release();

    // A release handed to the standard tracking ends it without taking any queued input.
    NSEvent* up = NSEvent::mouseEventWithType_location_modifierFlags_timestamp_windowNumber_context_eventNumber_clickCount_pressure(
        NSEventTypeLeftMouseUp, NSMakePoint(15, 15), 0, 0, window->windowNumber(), nullptr, 0, 1, 1);
    NSEvent* queued = up->copy();
    NSApplication::sharedApplication()->enqueueEvent(queued);
    queued->release();
    // Tracking handed a mouse-up ends at once and leaves the queued copy in place; the reset then
    // empties the queue before the cell is released.
    EXPECT_TRUE(cell->trackMouse_inRect_ofView_untilMouseUp(up, NSMakeRect(0, 0, 1000, 1000), window->contentView(), true));
    EXPECT_TRUE(NSApplication::sharedApplication()->hasQueuedEvents());
    NSApplication::sharedApplication()->reset();
    cell->release();

    // For hue 215 degrees, saturation 0.3 and brightness 1: blue is the maximum 1, red the minimum
    // 1 - 0.3 = 0.7, and green 1 - 0.3 × 35/60 = 0.825.
    NSColor* c = NSColor::colorWithDeviceHue_saturation_brightness_alpha(215.0 / 360.0, 0.3, 1.0, 0.6);
    EXPECT_NEAR(0.7, c->redComponent(), 1e-9);
    EXPECT_NEAR(0.825, c->greenComponent(), 1e-9);
    EXPECT_NEAR(1.0, c->blueComponent(), 1e-9);
    EXPECT_NEAR(0.6, c->alphaComponent(), 1e-9);
    NSImage* image = alloc<NSImage>()->initWithSize(NSMakeSize(9, 7));
    EXPECT_TRUE(NSEqualRects(NSMakeRect(0, 0, 9, 7), image->alignmentRect()));
    image->release();
    // A missing object or position gives NSNotFound: a one-index path has nothing at position 1,
    // and adding an index makes its length 2.
    EXPECT_EQ(1u, NSArray::arrayWithObjects({str("a"), str("b")})->indexOfObject(str("b")));
    EXPECT_EQ(NSNotFound, NSArray::array()->indexOfObject(str("b")));
    EXPECT_EQ(NSNotFound, NSIndexPath::indexPathWithIndex(4)->indexAtPosition(1));
    EXPECT_EQ(2u, NSIndexPath::indexPathWithIndex(4)->indexPathByAddingIndex(7)->length());
}

}  // namespace
