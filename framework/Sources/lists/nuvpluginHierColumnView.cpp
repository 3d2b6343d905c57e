/*
 * Runs a tree control with columns over a Cocoa scroll view, whose outline view gets this object
 * as its hcv, one delegate as both delegate and data source, and a callback target whose execute:
 * action reports value changes. Each constructor runs __init for defaults, then __constructMac for
 * the Cocoa objects, then __constructCommon to hand over the entries, link parents, reload the
 * rows and select the path, in that order. The outline view's items live in __itemCache;
 * setEntries retires them before the new list is loaded and releases them after the reload. The
 * selected path and the width lock come from the outline view when it exists, and from stored
 * values otherwise.
 */
#include "framework/Sources/lists/nuvpluginHierColumnView.h"

#include <utility>
#include <vector>

#include "framework/Sources/controls/nuvpluginClickWidget.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/Sources/lists/nuvpluginBaseTreeColumnEntryData.h"
#include "framework/Sources/lists/nuvpluginTreeSelection.h"
#include "framework/cocoa/x3b1d7e42CocoaCallback.h"
#include "framework/cocoa/x3b1d7e42CocoaHierColumnDelegate.h"
#include "framework/cocoa/x3b1d7e42CocoaHierColumnView.h"
#include "platform/appkit/NSTableColumn.h"

namespace nuv {
namespace plugin {

// Shared by every instance, so a reload in one view also silences expansion notices for any other
// view until it is restored.
bool HierColumnView::__ignoreExpansionEvent = false;

HierColumnView::HierColumnView(Rect const& frame, NameList const& columnNames)
    : Widget(HierColumnViewType, frame, ""), HierColumnEntriesWidget(frame, columnNames), ValueChangedWidget()
{
    // __constructMac reads __lockColumnWidths, so the defaults must be set before it runs.
    __init();
    __constructMac(frame);
    __constructCommon(EntryList(), {});
}

HierColumnView::HierColumnView(Rect const& frame, uint16_t columnCount)
    : Widget(HierColumnViewType, frame, ""), HierColumnEntriesWidget(frame, columnCount), ValueChangedWidget()
{
    __init();
    __constructMac(frame);
    __constructCommon(EntryList(), {});
}

HierColumnView::HierColumnView(Rect const& frame, NameList const& columnNames, EntryList const& entries,
                               std::vector<int> const& path)
    : Widget(HierColumnViewType, frame, ""), HierColumnEntriesWidget(frame, columnNames), ValueChangedWidget()
{
    __init();
    __withEntries(frame, entries, path);
}

HierColumnView::HierColumnView(Rect const& frame, uint16_t columnCount, EntryList const& entries,
                               std::vector<int> const& path)
    : Widget(HierColumnViewType, frame, ""), HierColumnEntriesWidget(frame, columnCount), ValueChangedWidget()
{
    __init();
    __withEntries(frame, entries, path);
}

// The base is built from the column count, and the header flag and names are copied afterwards, so
// a copy matches its source whether or not the source has a header.
HierColumnView::HierColumnView(HierColumnView const& other)
    : Widget(HierColumnViewType, other._uiFrame(), ""), HierColumnEntriesWidget(other._uiFrame(), other.columnCount()),
      ValueChangedWidget()
{
    __init();
    __setHeader(other.hasHeader());
    __names()->clear();
    for (std::string const& name : *other.__names())
        __names()->push_back(name);
    // Copied before __constructMac, so the new Cocoa view is built with the source's adjustment.
    _frameAdjustment = other._frameAdjustment;
    __constructMac(other._uiFrame());
    EntryList clones;
    if (EntryList* list = other.entries()) {
        for (BaseTreeColumnEntryData* e : *list) {
            if (!e)
                continue;
            BaseTreeColumnEntryData* clone = e->clone();
            // The clone's children are filled by __copyChildren, and null children of the source
            // are skipped.
            __copyChildren(clone, e);
            clones.push_back(clone);
        }
    }
    // The source's current path is selected only if its row was loaded by the reload in
    // __constructCommon.
    __constructCommon(clones, other.currentIndexPath());
}

void HierColumnView::__init()
{
    _frameAdjustment = Rect(0, 0, 0, 0);
    __lockColumnWidths = false;
    __imageClickCallback = nullptr;
    __expansionCallback = nullptr;
    __clickedEntry = nullptr;
    __expansionEntry = nullptr;
    __clickedColumnIndex = -1;
    __delegate = nullptr;
    __outlineColumnIndex = 0;
}

// The columns are autosized only after the rows exist, so their contents can be measured. The copy
// constructor does not autosize.
void HierColumnView::__withEntries(Rect const& frame, EntryList const& entries, std::vector<int> const& path)
{
    __constructMac(frame);
    __constructCommon(entries, path);
    if (auto* scroll = dynamic_cast<x3b1d7e42CocoaHierColumnView*>(_view))
        scroll->autosizeAllColumns();
}

HierColumnView::~HierColumnView()
{
    delete __imageClickCallback;
    delete __expansionCallback;
    __imageClickCallback = __expansionCallback = nullptr;
    __clickedEntry = __expansionEntry = nullptr;
    // The outline view's links back to the delegate, target and this view are cut before the
    // delegate is released, so that no later call from the outline view reaches them.
    if (x3b1d7e42CocoaHierColumnOutlineView* olv = __outlineView()) {
        olv->setDelegate(nullptr);
        olv->setDataSource(nullptr);
        olv->setTarget(nullptr);
        olv->setHcv(nullptr);
    }
    if (__delegate)
        __delegate->release();
    __delegate = nullptr;
    // Items still held for the outline view are released last, after it no longer points at this
    // view or the delegate.
    __itemCache.releaseAll();
}

x3b1d7e42CocoaHierColumnOutlineView* HierColumnView::__outlineView() const
{
    // Null when the scroll view was not made or is of another class. Every caller checks for this.
    auto* scroll = dynamic_cast<x3b1d7e42CocoaHierColumnView*>(_view);
    return scroll ? scroll->olv() : nullptr;
}

void HierColumnView::__constructMac(Rect const& frame)
{
    __outlineColumnIndex = 0;
    __itemCache.clear();
    __delegate = alloc<x3b1d7e42CocoaHierColumnDelegate>()->initWithView(this);
    _view = alloc<x3b1d7e42CocoaHierColumnView>()->initWithFrame_hierColumnView(frame.toNSRect(), this);
    if (_view)
        _view->setFocusRingType(NSFocusRingTypeNone);
    if (x3b1d7e42CocoaHierColumnOutlineView* olv = __outlineView()) {
        olv->setHcv(this);
        olv->setDelegate(__delegate);
        olv->setDataSource(__delegate);
    }
    // Reapplies the stored lock to the new outline view. After __init this unlocks resizing.
    setColumnWidthsLocked(__lockColumnWidths);
    _setupValueChangedCallback();
}

// Rows first (silenced), then the selection: an item exists only for a row the outline view has
// asked for.
void HierColumnView::__constructCommon(EntryList const& entries, std::vector<int> const& path)
{
    _cleanupAndCopyEntries(entries, true);
    _setEntries();
    __reload();
    setCurrentIndexPath(path);
}

// Builds the clone tree below target level by level. For example, a source with children B and C,
// where B has child D, gives clones B' and C' under target, then D' under B'.
void HierColumnView::__copyChildren(BaseTreeColumnEntryData* target, BaseTreeColumnEntryData* source) const
{
    // A work list, not a recursion: chains run deeper than the stack.
    std::vector<std::pair<BaseTreeColumnEntryData*, BaseTreeColumnEntryData*>> pending{{target, source}};
    while (!pending.empty()) {
        BaseTreeColumnEntryData* to = pending.back().first;
        BaseTreeColumnEntryData* from = pending.back().second;
        pending.pop_back();
        if (!to || !from)
            continue;
        for (BaseTreeColumnEntryData* child : from->children) {
            if (!child)
                continue;
            BaseTreeColumnEntryData* clone = child->clone();
            to->children.push_back(clone);
            pending.emplace_back(clone, child);
        }
    }
}

void HierColumnView::_setupValueChangedCallback()
{
    ValueChangedWidget::_setupValueChangedCallback();
    x3b1d7e42CocoaHierColumnOutlineView* olv = __outlineView();
    if (!olv)
        return;
    // The target set by the base setup is retired and replaced by one that calls
    // __reportValueChanged, which forwards to valueChanged().
    __retireCocoaTarget(_valueChangedTarget);
    _valueChangedTarget = static_cast<x3b1d7e42CocoaCallback*>(alloc<x3b1d7e42CocoaCallback>()->initWithCallback(
        new nuv::utils::__Callback<HierColumnView>(this, &HierColumnView::__reportValueChanged)));
    olv->setTarget(_valueChangedTarget);
    olv->setAction(SEL("execute:"));
}

HierColumnView* HierColumnView::clone() const { return new HierColumnView(*this); }

void HierColumnView::__reload() const
{
    x3b1d7e42CocoaHierColumnOutlineView* olv = __outlineView();
    if (!olv)
        return;
    // The previous value is restored rather than cleared, so a reload nested inside another one
    // leaves expansion notices silenced until the outer reload ends.
    bool saved = __ignoreExpansionEvent;
    __ignoreExpansionEvent = true;
    // A null item with true reloads the whole tree from the root.
    olv->reloadItem_reloadChildren(nullptr, true);
    __ignoreExpansionEvent = saved;
    // Items of removed entries were kept for the reload only.
    const_cast<HierColumnView*>(this)->__itemCache.releaseRetired();
}

void HierColumnView::update() const
{
    HierColumnEntriesWidget::update();
    // The parents are linked before the rows are reloaded, because the reload reads the entries
    // through the delegate.
    __reload();
}

std::vector<int> HierColumnView::currentIndexPath() const
{
    x3b1d7e42CocoaHierColumnOutlineView* olv = __outlineView();
    // With the outline view, the answer is the selected row's path. Without it, the answer is the
    // path last stored by the base setter.
    return olv ? treeselection::selectedIndexPath<x3b1d7e42CocoaTreeColumnEntryData>(olv) : __storedIndexPath();
}

bool HierColumnView::setCurrentIndexPath(std::vector<int> const& path)
{
    // A refused path changes nothing; so does one whose row the outline view has never asked for
    // (below a parent never expanded), which has no item to select.
    if (!__verifyIndexPath(path))
        return false;
    x3b1d7e42CocoaHierColumnOutlineView* olv = __outlineView();
    // Looked up before anything changes, so a path with no cached item returns false and leaves
    // the current selection as it was.
    x3b1d7e42CocoaTreeColumnEntryData* item = olv ? treeselection::cachedItem(__itemCache, entries(), path) : nullptr;
    if (olv && !item)
        return false;
    // The old selection is cleared only once the new row is known to be selectable.
    deselectAll();
    HierColumnEntriesWidget::setCurrentIndexPath(path);
    // An expansion may run the expansion callback, which may delete this view or replace its entries.
    return !olv || treeselection::selectCachedItem(olv, __itemCache, entries(), path, item, __liveness().watch());
}

bool HierColumnView::setCurrentIDPath(std::vector<std::string> const& path)
{
    // The index path's setter deselects, once it knows the row can be selected.
    return HierColumnEntriesWidget::setCurrentIDPath(path);
}

void HierColumnView::setEntries(EntryList const& entries, bool cleanup)
{
    // The widths are captured before the reload and restored after it. For example, {120, 80} read
    // here is set again by setColumnWidths below.
    std::vector<double> widths = columnWidths();
    __itemCache.retire();
    // The base setter calls the virtual update(), which runs __reload and releases the retired
    // items.
    HierColumnEntriesWidget::setEntries(entries, cleanup);
    // This also covers a view with no outline view, where __reload returns early without releasing
    // anything.
    __itemCache.releaseRetired();
    setColumnWidths(widths);
}

// The base clearEntries calls the virtual setEntries, so clearing also keeps the column widths.
void HierColumnView::clearEntries(bool cleanup) { HierColumnEntriesWidget::clearEntries(cleanup); }

void HierColumnView::setEnabled(bool enabled)
{
    x3b1d7e42CocoaHierColumnOutlineView* olv = __outlineView();
    if (!olv)
        return;
    Widget::setEnabled(enabled);
    olv->setEnabled(enabled);
}

std::vector<double> HierColumnView::columnWidths() const
{
    x3b1d7e42CocoaHierColumnOutlineView* olv = __outlineView();
    return olv ? olv->__columnWidths() : std::vector<double>();
}

void HierColumnView::setColumnWidths(std::vector<double> const& widths)
{
    if (x3b1d7e42CocoaHierColumnOutlineView* olv = __outlineView())
        olv->__setColumnWidths(widths);
}

bool HierColumnView::columnWidthsLocked() const
{
    x3b1d7e42CocoaHierColumnOutlineView* olv = __outlineView();
    // Without an outline view, the value stored by setColumnWidthsLocked is returned.
    return olv ? !olv->allowsColumnResizing() : __lockColumnWidths;
}

void HierColumnView::setColumnWidthsLocked(bool locked)
{
    // The value is stored even without an outline view, so __constructMac can apply it later.
    __lockColumnWidths = locked;
    if (x3b1d7e42CocoaHierColumnOutlineView* olv = __outlineView())
        olv->setAllowsColumnResizing(!locked);
}

std::string HierColumnView::text() const { return ""; }

void HierColumnView::setText(std::string const&) {}

void HierColumnView::deselectAll()
{
    if (x3b1d7e42CocoaHierColumnOutlineView* olv = __outlineView())
        olv->deselectAll(nullptr);
}

nuv::utils::Callback* HierColumnView::imageClickCallback() const { return __imageClickCallback; }

void HierColumnView::setImageClickCallback(nuv::utils::Callback* callback)
{
    // The view owns the callback. Setting a new pointer deletes the old callback, setting the same
    // pointer again keeps it, and setting nullptr deletes it and leaves none.
    if (callback != __imageClickCallback)
        delete __imageClickCallback;
    __imageClickCallback = callback;
}

BaseTreeColumnEntryData* HierColumnView::clickedEntry() const { return __clickedEntry; }

int HierColumnView::clickedColumnIndex() const { return __clickedColumnIndex; }

nuv::utils::Callback* HierColumnView::expansionCallback() const { return __expansionCallback; }

void HierColumnView::setExpansionCallback(nuv::utils::Callback* callback)
{
    if (callback != __expansionCallback)
        delete __expansionCallback;
    __expansionCallback = callback;
}

BaseTreeColumnEntryData* HierColumnView::expansionEntry() const { return __expansionEntry; }

bool HierColumnView::hasFocus() const
{
    auto* scroll = dynamic_cast<x3b1d7e42CocoaHierColumnView*>(_view);
    return scroll && scroll->hasFocus();
}

uint16_t HierColumnView::outlineColumnIndex() const { return __outlineColumnIndex; }

void HierColumnView::setOutlineColumnIndex(uint16_t index)
{
    x3b1d7e42CocoaHierColumnOutlineView* olv = __outlineView();
    // With three columns, index 3 or higher returns here, and the stored index stays unchanged.
    if (!olv || index >= olv->tableColumnList().size())
        return;
    __outlineColumnIndex = index;
    if (NSTableColumn* column = olv->tableColumnList()[index])
        olv->setOutlineTableColumn(column);
}

bool HierColumnView::outlineColumnExpands() const
{
    x3b1d7e42CocoaHierColumnOutlineView* olv = __outlineView();
    return olv && olv->autoresizesOutlineColumn();
}

void HierColumnView::setOutlineColumnExpands(bool expands)
{
    if (x3b1d7e42CocoaHierColumnOutlineView* olv = __outlineView())
        olv->setAutoresizesOutlineColumn(expands);
}

void HierColumnView::_adjustBrightness()
{
    x3b1d7e42CocoaHierColumnOutlineView* olv = __outlineView();
    if (!olv)
        return;
    Illustrator* app = Illustrator::instance();
    // The panel window's background theme color, followed by a reload so the rows are drawn again
    // with it.
    olv->setBackgroundColor(app->uiThemeColor(Illustrator::PanelThemeWindow, Illustrator::BackgroundThemeComponent).toNSColor());
    __reload();
}

}  // namespace plugin
}  // namespace nuv
