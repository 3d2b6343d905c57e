/*
 * Implements the tree control on a Cocoa scroll view that holds a one-column outline view. Each
 * constructor nulls the fields, builds the scroll view and a delegate that acts as both delegate
 * and data source, and then runs __constructCommon, which copies the entries, reloads the rows and
 * selects a path. Every reload goes through __reload, which raises the shared
 * __ignoreExpansionEvent flag and afterwards releases the items the cache retired. Replacing or
 * clearing the entries retires the cached items before the base acts and releases them after. The
 * destructor detaches the outline view from this object before it releases the delegate and the
 * items.
 */
#include "framework/Sources/lists/nuvpluginHierarchicalView.h"

#include <utility>
#include <vector>

#include <cmath>

#include "framework/Sources/controls/nuvpluginClickWidget.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/Sources/lists/nuvpluginBaseTreeEntryData.h"
#include "framework/Sources/lists/nuvpluginTreeSelection.h"
#include "framework/cocoa/x3b1d7e42CocoaCallback.h"
#include "framework/cocoa/x3b1d7e42CocoaHierarchyDelegate.h"
#include "framework/cocoa/x3b1d7e42CocoaHierarchyView.h"
#include "platform/appkit/NSArray.h"
#include "platform/appkit/NSTableColumn.h"

namespace nuv {
namespace plugin {

// One flag is shared by all tree views. __reload saves it and restores it instead of clearing it,
// so a reload nested inside another leaves the outer one silenced.
bool HierarchicalView::__ignoreExpansionEvent = false;

HierarchicalView::HierarchicalView(Rect const& frame)
    : Widget(HierarchicalViewType, frame, ""), HierarchicalEntriesWidget(frame), ValueChangedWidget()
{
    // The callbacks and entry pointers are nulled before anything else reads them, because the
    // destructor and the setters delete or compare them.
    __init();
    __constructMac(frame);
    __constructCommon(EntryList(), {});
}

HierarchicalView::HierarchicalView(Rect const& frame, EntryList const& entries, std::vector<int> const& path)
    : Widget(HierarchicalViewType, frame, ""), HierarchicalEntriesWidget(frame), ValueChangedWidget()
{
    __init();
    __constructMac(frame);
    __constructCommon(entries, path);
    if (x3b1d7e42CocoaHierarchyOutlineView* olv = __outlineView())
        olv->sizeLastColumnToFit();
}

HierarchicalView::HierarchicalView(HierarchicalView const& other)
    : Widget(HierarchicalViewType, other._uiFrame(), ""), HierarchicalEntriesWidget(other._uiFrame()),
      ValueChangedWidget()
{
    __init();
    // The frame adjustment is copied from the other view. The entries are then rebuilt as a deep
    // copy, so the two views never share a record.
    _frameAdjustment = other._frameAdjustment;
    __constructMac(other._uiFrame());
    EntryList clones;
    if (EntryList* list = other.entries()) {
        // Each non-null top-level entry is cloned and its whole subtree is copied under the clone.
        // Null slots are dropped.
        for (BaseTreeEntryData* e : *list) {
            if (!e)
                continue;
            BaseTreeEntryData* clone = e->clone();
            __copyChildren(clone, e);
            clones.push_back(clone);
        }
    }
    // The other view's selected path is read from its outline view, or from its stored path when
    // it has none. It is applied only after the clones are loaded.
    __constructCommon(clones, other.currentIndexPath());
}

void HierarchicalView::__init()
{
    _frameAdjustment = Rect(0, 0, 0, 0);
    __imageClickCallback = nullptr;
    __expansionCallback = nullptr;
    __clickedEntry = nullptr;
    __expansionEntry = nullptr;
    __delegate = nullptr;
}

HierarchicalView::~HierarchicalView()
{
    // Both callbacks are owned, since their setters take ownership, so they are deleted here.
    delete __imageClickCallback;
    delete __expansionCallback;
    __imageClickCallback = __expansionCallback = nullptr;
    __clickedEntry = __expansionEntry = nullptr;
    // AppKit must not call into the view any more; then the items can go.
    if (x3b1d7e42CocoaHierarchyOutlineView* olv = __outlineView()) {
        olv->setDelegate(nullptr);
        olv->setDataSource(nullptr);
        olv->setTarget(nullptr);
        olv->setHv(nullptr);
    }
    // The delegate is released only after the outline view no longer points to it as delegate or
    // data source.
    if (__delegate)
        __delegate->release();
    __delegate = nullptr;
    // releaseAll retires every cached item and then releases each retired item once.
    __itemCache.releaseAll();
}

x3b1d7e42CocoaHierarchyOutlineView* HierarchicalView::__outlineView() const
{
    // _view is the scroll view, and the outline view lives inside it. The answer is null when
    // _view is null or of another type.
    auto* scroll = dynamic_cast<x3b1d7e42CocoaHierarchyView*>(_view);
    return scroll ? scroll->olv() : nullptr;
}

void HierarchicalView::__constructMac(Rect const& frame)
{
    __itemCache.clear();
    // The delegate is made before the view so that it can be attached at once as both delegate and
    // data source.
    __delegate = alloc<x3b1d7e42CocoaHierarchyDelegate>()->initWithView(this);
    _view = alloc<x3b1d7e42CocoaHierarchyView>()->initWithFrame(frame.toNSRect());
    if (_view)
        _view->setFocusRingType(NSFocusRingTypeNone);
    if (x3b1d7e42CocoaHierarchyOutlineView* olv = __outlineView()) {
        olv->setHv(this);
        olv->setDelegate(__delegate);
        olv->setDataSource(__delegate);
    }
    // This sets the outline view's target and action so that a click reports a value change.
    _setupValueChangedCallback();
}

// The rows are loaded before the selection is asked for: an item exists only for a row the
// outline view has asked for.
void HierarchicalView::__constructCommon(EntryList const& entries, std::vector<int> const& path)
{
    _cleanupAndCopyEntries(entries, true);
    _setEntries();
    __reload();
    // The selection comes after the reload because cachedItem finds only the items that the
    // delegate created while rows were requested.
    setCurrentIndexPath(path);
}

void HierarchicalView::__copyChildren(BaseTreeEntryData* target, BaseTreeEntryData* source) const
{
    // A work list, not a recursion: chains run deeper than the stack.
    std::vector<std::pair<BaseTreeEntryData*, BaseTreeEntryData*>> pending{{target, source}};
    // The work list is a stack of (clone, original) pairs. For example, A with children B and C
    // appends B' and C' to A' in order, then pushes (B',B) and (C',C). C's subtree is copied next,
    // but each parent's child order is kept.
    while (!pending.empty()) {
        BaseTreeEntryData* to = pending.back().first;
        BaseTreeEntryData* from = pending.back().second;
        pending.pop_back();
        if (!to || !from)
            continue;
        for (BaseTreeEntryData* child : from->children) {
            if (!child)
                continue;
            BaseTreeEntryData* clone = child->clone();
            to->children.push_back(clone);
            pending.emplace_back(clone, child);
        }
    }
}

void HierarchicalView::_setupValueChangedCallback()
{
    ValueChangedWidget::_setupValueChangedCallback();
    // The previous Cocoa target is retired before a new one is bound to __reportValueChanged. The
    // outline view's "execute:" action reaches that new target.
    __retireCocoaTarget(_valueChangedTarget);
    _valueChangedTarget = static_cast<x3b1d7e42CocoaCallback*>(alloc<x3b1d7e42CocoaCallback>()->initWithCallback(
        new nuv::utils::__Callback<HierarchicalView>(this, &HierarchicalView::__reportValueChanged)));
    if (x3b1d7e42CocoaHierarchyOutlineView* olv = __outlineView()) {
        olv->setTarget(_valueChangedTarget);
        olv->setAction(SEL("execute:"));
    }
}

HierarchicalView* HierarchicalView::clone() const { return new HierarchicalView(*this); }

void HierarchicalView::__reload() const
{
    x3b1d7e42CocoaHierarchyOutlineView* olv = __outlineView();
    if (!olv)
        return;
    // The flag is saved rather than assumed false, so a __reload called during another silenced
    // reload does not unsilence it.
    bool saved = __ignoreExpansionEvent;
    __ignoreExpansionEvent = true;
    olv->reloadItem_reloadChildren(nullptr, true);
    __ignoreExpansionEvent = saved;
    // Items of removed entries were kept for the reload only.
    const_cast<HierarchicalView*>(this)->__itemCache.releaseRetired();
}

void HierarchicalView::update() const
{
    HierarchicalEntriesWidget::update();
    __reload();
}

std::vector<int> HierarchicalView::currentIndexPath() const
{
    x3b1d7e42CocoaHierarchyOutlineView* olv = __outlineView();
    // Before the outline view exists, the path stored in the base answers.
    return olv ? treeselection::selectedIndexPath<x3b1d7e42CocoaTreeEntryData>(olv) : __storedIndexPath();
}

bool HierarchicalView::setCurrentIndexPath(std::vector<int> const& path)
{
    // A refused path changes nothing; so does one whose row the outline view has never asked for
    // (below a parent never expanded), which has no item to select.
    if (!__verifyIndexPath(path))
        return false;
    x3b1d7e42CocoaHierarchyOutlineView* olv = __outlineView();
    x3b1d7e42CocoaTreeEntryData* item = olv ? treeselection::cachedItem(__itemCache, entries(), path) : nullptr;
    if (olv && !item)
        return false;
    // Deselecting happens only once an item is known. An unselectable path therefore leaves the
    // old selection alone.
    deselectAll();
    // The base keeps the path as well, so currentIndexPath still answers if the outline view is
    // gone.
    HierarchicalEntriesWidget::setCurrentIndexPath(path);
    // An expansion may run the expansion callback, which may delete this view or replace its entries.
    return !olv || treeselection::selectCachedItem(olv, __itemCache, entries(), path, item, __liveness().watch());
}

bool HierarchicalView::setCurrentIDPath(std::vector<std::string> const& path)
{
    // The index path's setter deselects, once it knows the row can be selected.
    return HierarchicalEntriesWidget::setCurrentIDPath(path);
}

bool HierarchicalView::setCurrentValuePath(std::vector<std::string> const& path)
{
    return HierarchicalEntriesWidget::setCurrentValuePath(path);
}

std::vector<std::string> HierarchicalView::__pathAlong(bool values) const
{
    std::vector<std::string> out;
    std::vector<int> path = currentIndexPath();
    EntryList const* level = entries();
    // The theme is read once per call. For ID paths it is never consulted.
    bool dark = values && Illustrator::instance() && Illustrator::instance()->uiThemeDark();
    for (size_t i = 0; i < path.size(); ++i) {
        int index = path[i];
        // An index outside its level anywhere in the path makes the whole answer empty.
        if (index < 0 || size_t(index) >= level->size())
            return {};
        BaseTreeEntryData* r = (*level)[size_t(index)];
        // A null entry at the first level gives an empty answer. Deeper down, the levels gathered
        // so far are returned.
        if (!r)
            return i == 0 ? std::vector<std::string>() : out;
        if (!values) {
            out.push_back(r->entryID());
        } else {
            HierarchicalImageIDs ids = r->imageIDs();
            int16_t id = dark ? ids.darkID : ids.lightID;
            // A nonzero image ID for the current theme is written as decimal text, for example 305
            // becomes "305". An ID of 0 falls back to the entry's value.
            out.push_back(id != 0 ? std::to_string(id) : r->value());
        }
        // The next index is looked up among this entry's children. For example, path {1,0} gives
        // entries[1] and then its first child.
        level = &r->children;
    }
    return out;
}

std::vector<std::string> HierarchicalView::currentIDPath() const { return __pathAlong(false); }

std::vector<std::string> HierarchicalView::currentValuePath() const { return __pathAlong(true); }

void HierarchicalView::setEntries(EntryList const& entries, bool cleanup)
{
    // Retiring empties the cache and starts new keys. The old items stay alive while the base
    // swaps the entries, because the outline view may still hold them.
    __itemCache.retire();
    HierarchicalEntriesWidget::setEntries(entries, cleanup);
    __itemCache.releaseRetired();
}

void HierarchicalView::clearEntries(bool cleanup)
{
    __itemCache.retire();
    HierarchicalEntriesWidget::clearEntries(cleanup);
    __itemCache.releaseRetired();
}

std::string HierarchicalView::text() const
{
    std::vector<std::string> values = currentValuePath();
    // The answer is the last level's value or image ID, or empty when no row is selected.
    return values.empty() ? "" : values.back();
}

// Setting the text is ignored, because a tree row cannot be chosen by text alone.
void HierarchicalView::setText(std::string const&) {}

void HierarchicalView::setEnabled(bool enabled)
{
    Widget::setEnabled(enabled);
    if (x3b1d7e42CocoaHierarchyOutlineView* olv = __outlineView())
        olv->setEnabled(enabled);
}

void HierarchicalView::__setColumnWidth(double width)
{
    x3b1d7e42CocoaHierarchyOutlineView* olv = __outlineView();
    NSArray* columns = olv ? olv->tableColumns() : nullptr;
    // Only the first column is sized. fabs keeps a negative width from reaching it.
    if (columns && columns->count() > 0)
        if (auto* column = dynamic_cast<NSTableColumn*>(columns->objectAtIndex(0)))
            column->setWidth(std::fabs(width));
}

void HierarchicalView::setFrame(Rect const& frame)
{
    Widget::setFrame(frame);
    __setColumnWidth(frame.size.width);
}

void HierarchicalView::setWidth(double width)
{
    Widget::setWidth(width);
    __setColumnWidth(width);
}

void HierarchicalView::deselectAll()
{
    if (x3b1d7e42CocoaHierarchyOutlineView* olv = __outlineView())
        olv->deselectAll(nullptr);
}

nuv::utils::Callback* HierarchicalView::imageClickCallback() const { return __imageClickCallback; }

void HierarchicalView::setImageClickCallback(nuv::utils::Callback* callback)
{
    // Storing the same pointer again does not delete it. Any other callback held before is
    // deleted.
    if (callback != __imageClickCallback)
        delete __imageClickCallback;
    __imageClickCallback = callback;
}

BaseTreeEntryData* HierarchicalView::clickedEntry() const { return __clickedEntry; }

nuv::utils::Callback* HierarchicalView::expansionCallback() const { return __expansionCallback; }

void HierarchicalView::setExpansionCallback(nuv::utils::Callback* callback)
{
    // This follows the same ownership rule as the image-click callback.
    if (callback != __expansionCallback)
        delete __expansionCallback;
    __expansionCallback = callback;
}

BaseTreeEntryData* HierarchicalView::expansionEntry() const { return __expansionEntry; }

bool HierarchicalView::hasFocus() const
{
    // Focus is asked of the scroll view, not of the outline view.
    auto* scroll = dynamic_cast<x3b1d7e42CocoaHierarchyView*>(_view);
    return scroll && scroll->hasFocus();
}

void HierarchicalView::_adjustBrightness()
{
    x3b1d7e42CocoaHierarchyOutlineView* olv = __outlineView();
    if (!olv)
        return;
    Illustrator* app = Illustrator::instance();
    olv->setBackgroundColor(app->uiThemeColor(Illustrator::PanelThemeWindow, Illustrator::BackgroundThemeComponent).toNSColor());
    // The rows are reloaded, silenced, so that they redraw with the new theme's colours.
    __reload();
}

}  // namespace plugin
}  // namespace nuv
