/*
 * Shows column entries in a Cocoa outline view inside a column scroll view. __constructMac builds
 * the delegate, which also serves as the data source, then builds the scroll view and wires the
 * outline view back to this object. __constructCommon then loads the records, reloads all rows and
 * selects the starting index. The current index comes from the selected row when there is one, and
 * otherwise from the index stored by the base, which __followSelection keeps in step unless
 * deselectAll is running. An item cache maps records to outline items; setEntries retires the old
 * items and releases them only after the reload.
 */
#include "framework/Sources/lists/nuvpluginColumnView.h"

#include <cmath>

#include "framework/Sources/controls/nuvpluginClickWidget.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/Sources/lists/nuvpluginBaseColumnEntryData.h"
#include "framework/cocoa/x3b1d7e42CocoaCallback.h"
#include "framework/cocoa/x3b1d7e42CocoaColumnDelegate.h"
#include "framework/cocoa/x3b1d7e42CocoaColumnView.h"
#include "platform/appkit/NSArray.h"
#include "platform/appkit/NSIndexPath.h"
#include "platform/appkit/NSTableColumn.h"

namespace nuv {
namespace plugin {

// Every constructor calls this before any Cocoa object exists, so the destructor and the setters
// always find defined fields.
void ColumnView::__init()
{
    _frameAdjustment = Rect(0, 0, 0, 0);
    __lockColumnWidths = false;
    __imageClickCallback = nullptr;
    __clickedEntry = nullptr;
    __clickedColumnIndex = -1;
    __delegate = nullptr;
    __deselecting = false;
}

ColumnView::ColumnView(Rect const& frame, NameList const& columnNames)
    : Widget(ColumnViewType, frame, ""), ColumnEntriesWidget(frame, columnNames), ValueChangedWidget()
{
    __init();
    __constructMac(frame);
    __constructCommon(EntryList(), -1);
}

ColumnView::ColumnView(Rect const& frame, uint16_t columnCount)
    : Widget(ColumnViewType, frame, ""), ColumnEntriesWidget(frame, columnCount), ValueChangedWidget()
{
    __init();
    __constructMac(frame);
    __constructCommon(EntryList(), -1);
}

// The constructors that take entries also autosize all columns once the rows are loaded.
ColumnView::ColumnView(Rect const& frame, NameList const& columnNames, EntryList const& entries, int index)
    : Widget(ColumnViewType, frame, ""), ColumnEntriesWidget(frame, columnNames), ValueChangedWidget()
{
    __init();
    __withEntries(entries, index);
}

ColumnView::ColumnView(Rect const& frame, uint16_t columnCount, EntryList const& entries, int index)
    : Widget(ColumnViewType, frame, ""), ColumnEntriesWidget(frame, columnCount), ValueChangedWidget()
{
    __init();
    __withEntries(entries, index);
}

void ColumnView::__withEntries(EntryList const& entries, int index)
{
    __constructMac(_frame);
    __constructCommon(entries, index);
    if (auto* scroll = dynamic_cast<x3b1d7e42CocoaColumnView*>(_view))
        scroll->autosizeAllColumns();
}

// The base gets only the column count, which gives unnamed columns. The header flag and names are
// then copied over, so the copy looks like the other view whether or not it has a header.
ColumnView::ColumnView(ColumnView const& other)
    : Widget(ColumnViewType, other._uiFrame(), other.text()), ColumnEntriesWidget(other._uiFrame(), other.columnCount()),
      ValueChangedWidget()
{
    __init();
    __setHeader(other.hasHeader());
    __names()->clear();
    if (NameList* names = other.__names())
        for (std::string const& n : *names)
            __names()->push_back(n);
    // The lock the other view has applied, so that a copy of a copy stays locked.
    __lockColumnWidths = other.columnWidthsLocked();
    _frameAdjustment = other._frameAdjustment;
    __constructMac(other._uiFrame());
    // Each non-null record is cloned, so the two views never share or let go each other's records;
    // null slots are left out.
    EntryList clones;
    if (EntryList* list = other.entries())
        for (BaseColumnEntryData* e : *list)
            if (e)
                clones.push_back(e->clone());
    __constructCommon(clones, other.currentIndex());
}

// The outline view is cut loose from the delegate, data source, target and back pointer before the
// delegate is released. After that it cannot call into this object.
ColumnView::~ColumnView()
{
    if (x3b1d7e42CocoaColumnOutlineView* olv = __outlineView()) {
        olv->setDelegate(nullptr);
        olv->setDataSource(nullptr);
        olv->setTarget(nullptr);
        olv->setCv(nullptr);
    }
    if (__delegate)
        __delegate->release();
    __delegate = nullptr;
    __itemCache.releaseAll();
    delete __imageClickCallback;
    __imageClickCallback = nullptr;
}

x3b1d7e42CocoaColumnOutlineView* ColumnView::__outlineView() const
{
    auto* scroll = dynamic_cast<x3b1d7e42CocoaColumnView*>(_view);
    return scroll ? scroll->olv() : nullptr;
}

// The delegate must exist before the outline view gets it as delegate and data source.
// setColumnWidthsLocked then applies the stored lock: false from __init, or the other view's lock
// for a copy.
void ColumnView::__constructMac(Rect const& frame)
{
    __itemCache.clear();
    __delegate = alloc<x3b1d7e42CocoaColumnDelegate>()->initWithView(this);
    _view = alloc<x3b1d7e42CocoaColumnView>()->initWithFrame_columnView(frame.toNSRect(), this);
    if (_view)
        _view->setFocusRingType(NSFocusRingTypeNone);
    if (x3b1d7e42CocoaColumnOutlineView* olv = __outlineView()) {
        olv->setCv(this);
        olv->setDelegate(__delegate);
        olv->setDataSource(__delegate);
    }
    setColumnWidthsLocked(__lockColumnWidths);
    _setupValueChangedCallback();
}

// Rows first, then the selection (an item exists only for a row the outline view asked for).
void ColumnView::__constructCommon(EntryList const& entries, int index)
{
    // cleanup is true, so any records held before are let go. The passed pointers themselves are
    // stored, not clones.
    _cleanupAndCopyEntries(entries, true);
    _setEntries();
    if (x3b1d7e42CocoaColumnOutlineView* olv = __outlineView())
        olv->reloadItem_reloadChildren(nullptr, true);
    setCurrentIndex(index);
}

// The previous target is retired before a new one is made. The outline view's action "execute:"
// then calls __reportValueChanged through the callback.
void ColumnView::_setupValueChangedCallback()
{
    ValueChangedWidget::_setupValueChangedCallback();
    x3b1d7e42CocoaColumnOutlineView* olv = __outlineView();
    if (!olv)
        return;
    __retireCocoaTarget(_valueChangedTarget);
    _valueChangedTarget = static_cast<x3b1d7e42CocoaCallback*>(alloc<x3b1d7e42CocoaCallback>()->initWithCallback(
        new nuv::utils::__Callback<ColumnView>(this, &ColumnView::__reportValueChanged)));
    olv->setTarget(_valueChangedTarget);
    olv->setAction(SEL("execute:"));
}

ColumnView* ColumnView::clone() const { return new ColumnView(*this); }

// The base update runs _setEntries, then every row is reloaded from the root.
void ColumnView::update() const
{
    ColumnEntriesWidget::update();
    if (x3b1d7e42CocoaColumnOutlineView* olv = __outlineView())
        olv->reloadItem_reloadChildren(nullptr, true);
    // Items of removed entries were kept for the reload only.
    const_cast<ColumnView*>(this)->__itemCache.releaseRetired();
}

// The index of the selected row's entry, or -1 when no row is selected.
static int selectedIndex(x3b1d7e42CocoaColumnOutlineView* olv)
{
    // Takes the first position of the selected item's index path, which is its top-level row. For
    // example, path [3] gives 3; no selection, no item or an empty path gives -1.
    NSInteger row = olv->selectedRow();
    auto* item = row < 0 ? nullptr : dynamic_cast<x3b1d7e42CocoaColumnEntryData*>(olv->itemAtRow(row));
    return item && item->indexPath() && item->indexPath()->length() > 0 ? int(item->indexPath()->indexAtPosition(0))
                                                                         : -1;
}

// A selected row wins. With no selection and a stored index of 2, the answer is 2.
int ColumnView::currentIndex() const
{
    x3b1d7e42CocoaColumnOutlineView* olv = __outlineView();
    int index = olv ? selectedIndex(olv) : -1;
    return index >= 0 ? index : __storedIndex();
}

// Skipped while deselectAll runs, so the plug-in's own deselection does not overwrite the stored
// index with -1.
void ColumnView::__followSelection()
{
    if (__deselecting)
        return;
    if (x3b1d7e42CocoaColumnOutlineView* olv = __outlineView())
        __setStoredIndex(selectedIndex(olv));
}

bool ColumnView::setCurrentIndex(int index)
{
    // A refused index changes nothing; nor does one whose row has no item yet.
    if (index < 0 || size_t(index) >= entries()->size())
        return false;
    x3b1d7e42CocoaColumnOutlineView* olv = __outlineView();
    x3b1d7e42CocoaColumnEntryData* item = nullptr;
    // With an outline view, the cached item for the row is required; if the cache returns none,
    // the method fails before changing the selection.
    if (olv && !(item = __itemCache.listItemAt(static_cast<EntryList const&>(*entries()), size_t(index), false)))
        return false;
    // Order matters: deselect first, then record the index (the base also clears the recorded ID),
    // then select the item.
    deselectAll();
    ColumnEntriesWidget::setCurrentIndex(index);
    if (olv)
        olv->setSelectedItem(item);
    return true;
}

bool ColumnView::setCurrentID(std::string const& entryID)
{
    // setCurrentIndex deselects, once it knows the row can be selected.
    return ColumnEntriesWidget::setCurrentID(entryID);
}

// Widths are read before the reload and set back afterwards, so replacing rows keeps the current
// column widths. Items are retired first, so the outline view can still reach them during the
// reload that the base's update triggers.
void ColumnView::setEntries(EntryList const& entries, bool cleanup)
{
    std::vector<double> widths = columnWidths();
    __itemCache.retire();
    ColumnEntriesWidget::setEntries(entries, cleanup);
    __itemCache.releaseRetired();
    setColumnWidths(widths);
}

void ColumnView::clearEntries(bool cleanup) { ColumnEntriesWidget::clearEntries(cleanup); }

void ColumnView::setEnabled(bool enabled)
{
    Widget::setEnabled(enabled);
    if (x3b1d7e42CocoaColumnOutlineView* olv = __outlineView())
        olv->setEnabled(enabled);
}

std::vector<double> ColumnView::columnWidths() const
{
    x3b1d7e42CocoaColumnOutlineView* olv = __outlineView();
    return olv ? olv->__columnWidths() : std::vector<double>();
}

void ColumnView::setColumnWidths(std::vector<double> const& widths)
{
    if (x3b1d7e42CocoaColumnOutlineView* olv = __outlineView())
        olv->__setColumnWidths(widths);
}

// Reads the live setting from the outline view when it exists, and otherwise the stored flag.
bool ColumnView::columnWidthsLocked() const
{
    x3b1d7e42CocoaColumnOutlineView* olv = __outlineView();
    return olv ? !olv->allowsColumnResizing() : __lockColumnWidths;
}

// Stored even without an outline view, so __constructMac can apply it once one exists.
void ColumnView::setColumnWidthsLocked(bool locked)
{
    __lockColumnWidths = locked;
    if (x3b1d7e42CocoaColumnOutlineView* olv = __outlineView())
        olv->setAllowsColumnResizing(!locked);
}

// The view has no text: text() always returns empty, and setText ignores its argument.
std::string ColumnView::text() const { return ""; }

void ColumnView::setText(std::string const&) {}

// The index recorded last still answers after the plug-in's own deselection.
void ColumnView::deselectAll()
{
    if (x3b1d7e42CocoaColumnOutlineView* olv = __outlineView()) {
        __deselecting = true;
        olv->deselectAll(nullptr);
        __deselecting = false;
    }
}

nuv::utils::Callback* ColumnView::imageClickCallback() const { return __imageClickCallback; }

// Takes ownership of the callback. The old one is deleted unless it is the same pointer, and the
// destructor deletes whichever callback is held last.
void ColumnView::setImageClickCallback(nuv::utils::Callback* callback)
{
    if (callback != __imageClickCallback)
        delete __imageClickCallback;
    __imageClickCallback = callback;
}

BaseColumnEntryData* ColumnView::clickedEntry() const { return __clickedEntry; }

int ColumnView::clickedColumnIndex() const { return __clickedColumnIndex; }

// Both values are stored as given; clickedEntry() returns the pointer without checking that the
// record is still in the list.
void ColumnView::__setClicked(BaseColumnEntryData* entry, int column)
{
    __clickedEntry = entry;
    __clickedColumnIndex = column;
}

bool ColumnView::hasFocus() const
{
    auto* scroll = dynamic_cast<x3b1d7e42CocoaColumnView*>(_view);
    return scroll && scroll->hasFocus();
}

// Sets the background to the theme's panel-window background colour, then reloads every row so the
// rows redraw against it.
void ColumnView::_adjustBrightness()
{
    x3b1d7e42CocoaColumnOutlineView* olv = __outlineView();
    if (!olv)
        return;
    Illustrator* app = Illustrator::instance();
    olv->setBackgroundColor(app->uiThemeColor(Illustrator::PanelThemeWindow, Illustrator::BackgroundThemeComponent).toNSColor());
    olv->reloadItem_reloadChildren(nullptr, true);
}

}  // namespace plugin
}  // namespace nuv
