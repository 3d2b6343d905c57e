#include "framework/Sources/lists/nuvpluginListView.h"

#include <algorithm>
#include <cmath>

#include "framework/Sources/controls/nuvpluginClickWidget.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/Sources/lists/nuvpluginBaseEntryData.h"
#include "framework/cocoa/x3b1d7e42CocoaCallback.h"
#include "framework/cocoa/x3b1d7e42CocoaListDelegate.h"
#include "framework/cocoa/x3b1d7e42CocoaListView.h"
#include "platform/appkit/NSArray.h"
#include "platform/appkit/NSIndexSet.h"
#include "platform/appkit/NSTableColumn.h"

namespace nuv {
namespace plugin {

ListView::ListView(Rect const& frame)
    : Widget(ListViewType, frame, ""), EntriesWidget(frame, ""), ValueChangedWidget(), __delegate(nullptr)
{
    _frameAdjustment = Rect(0, 0, 0, 0);
    __constructMac(frame);
    __constructCommon(EntryList(), -1);
}

ListView::ListView(Rect const& frame, EntryList const& entries, int index)
    : Widget(ListViewType, frame, ""), EntriesWidget(frame, ""), ValueChangedWidget(), __delegate(nullptr)
{
    _frameAdjustment = Rect(0, 0, 0, 0);
    __constructMac(frame);
    __constructCommon(entries, index);
    if (x3b1d7e42CocoaListOutlineView* olv = __outlineView())
        olv->sizeLastColumnToFit();
}

ListView::ListView(ListView const& other)
    : Widget(ListViewType, other._uiFrame(), ""), EntriesWidget(other._uiFrame(), ""), ValueChangedWidget(),
      __delegate(nullptr)
{
    _frameAdjustment = other._frameAdjustment;
    __constructMac(other._uiFrame());
    EntryList clones;
    if (EntryList* list = other.entries())
        for (BaseEntryData* e : *list)
            if (e)
                clones.push_back(e->clone());
    __constructCommon(clones, other.currentIndex());
}

ListView::~ListView()
{
    // AppKit must not call into the view any more; then the items can go.
    if (x3b1d7e42CocoaListOutlineView* olv = __outlineView()) {
        olv->setDelegate(nullptr);
        olv->setDataSource(nullptr);
        olv->setTarget(nullptr);
        olv->setLv(nullptr);
    }
    if (__delegate)
        __delegate->release();
    __delegate = nullptr;
    __itemCache.releaseAll();
}

x3b1d7e42CocoaListOutlineView* ListView::__outlineView() const
{
    auto* scroll = dynamic_cast<x3b1d7e42CocoaListView*>(_view);
    return scroll ? scroll->olv() : nullptr;
}

void ListView::__constructMac(Rect const& frame)
{
    __itemCache.clear();
    __delegate = alloc<x3b1d7e42CocoaListDelegate>()->initWithView(this);
    _view = alloc<x3b1d7e42CocoaListView>()->initWithFrame(frame.toNSRect());
    if (_view)
        _view->setFocusRingType(NSFocusRingTypeNone);
    if (x3b1d7e42CocoaListOutlineView* olv = __outlineView()) {
        olv->setLv(this);
        olv->setDelegate(__delegate);
        olv->setDataSource(__delegate);
    }
    _setupValueChangedCallback();
}

// The rows are loaded before the selection is asked for: an item exists only for a row the
// outline view has asked for.
void ListView::__constructCommon(EntryList const& entries, int index)
{
    _cleanupAndCopyEntries(entries, true);
    _setEntries();
    if (x3b1d7e42CocoaListOutlineView* olv = __outlineView())
        olv->reloadItem_reloadChildren(nullptr, true);
    setCurrentIndex(index);
}

void ListView::_setupValueChangedCallback()
{
    ValueChangedWidget::_setupValueChangedCallback();
    __retireCocoaTarget(_valueChangedTarget);
    _valueChangedTarget = static_cast<x3b1d7e42CocoaCallback*>(alloc<x3b1d7e42CocoaCallback>()->initWithCallback(
        new nuv::utils::__Callback<ListView>(this, &ListView::__reportValueChanged)));
    if (x3b1d7e42CocoaListOutlineView* olv = __outlineView()) {
        olv->setTarget(_valueChangedTarget);
        olv->setAction(SEL("execute:"));
    }
}

ListView* ListView::clone() const { return new ListView(*this); }

void ListView::update() const
{
    EntriesWidget::update();
    if (x3b1d7e42CocoaListOutlineView* olv = __outlineView())
        olv->reloadItem_reloadChildren(nullptr, true);
    // Items of removed entries were kept for the reload only.
    const_cast<ListView*>(this)->__itemCache.releaseRetired();
}

int ListView::currentIndex() const
{
    x3b1d7e42CocoaListOutlineView* olv = __outlineView();
    return olv ? int(olv->selectedRow()) : __storedIndex();
}

bool ListView::setCurrentIndex(int index)
{
    // A refused index changes nothing; nor does one whose row has no item yet.
    if (index < 0 || size_t(index) >= entries()->size())
        return false;
    x3b1d7e42CocoaListOutlineView* olv = __outlineView();
    x3b1d7e42CocoaEntryData* item = nullptr;
    if (olv && !(item = __rowItem(size_t(index))))
        return false;
    deselectAll();
    EntriesWidget::setCurrentIndex(index);
    if (olv)
        olv->setSelectedItem(item);
    return true;
}

bool ListView::setCurrentID(std::string const& entryID)
{
    // setCurrentIndex deselects, once it knows the row can be selected.
    return EntriesWidget::setCurrentID(entryID);
}

// The first entry of the value, selected by its index (which answers whether it was).
bool ListView::setCurrentValue(std::string const& value)
{
    EntryList const& list = *entries();
    for (size_t i = 0; i < list.size(); ++i) {
        BaseEntryData* e = list[i];
        if (e && e->value() == value)
            return setCurrentIndex(int(i));
    }
    return false;
}

void ListView::setEntries(EntryList const& entries, bool cleanup)
{
    __itemCache.retire();
    EntriesWidget::setEntries(entries, cleanup);
    __itemCache.releaseRetired();
}

void ListView::clearEntries(bool cleanup) { EntriesWidget::clearEntries(cleanup); }

// A null slot has no row: then the rows no longer stand for the entries one to one, and the
// outline view is reloaded.
long ListView::_shownCount() const
{
    x3b1d7e42CocoaListOutlineView* olv = __outlineView();
    return olv ? long(olv->numberOfRows()) : -1;
}

void ListView::_showInserted(std::size_t index)
{
    __outlineView()->insertItemsAtIndexes_inParent_withAnimation(NSIndexSet::indexSetWithIndex(NSUInteger(index)),
                                                                 nullptr, NSTableViewAnimationEffectNone);
    // An item retired on the way may still be a row's until the next reload: it goes then.
}

// The row's own item goes with it, found by the row: its entry may be at another row too, or carry
// another ID by now. Items retired on the way may still be other rows' until the next reload.
void ListView::_showRemoved(std::size_t index, BaseEntryData*)
{
    x3b1d7e42CocoaListOutlineView* olv = __outlineView();
    auto* item = dynamic_cast<x3b1d7e42CocoaEntryData*>(olv->itemAtRow(NSInteger(index)));
    olv->removeItemsAtIndexes_inParent_withAnimation(NSIndexSet::indexSetWithIndex(NSUInteger(index)), nullptr,
                                                     NSTableViewAnimationEffectNone);
    if (item)
        __itemCache.releaseListItem(item);
}

// The rows stand for the non-null entries in order; the item found must name the entry.
x3b1d7e42CocoaEntryData* ListView::__rowItem(std::size_t index) const
{
    x3b1d7e42CocoaListOutlineView* olv = __outlineView();
    EntryList const& list = *entries();
    if (!olv || index >= list.size() || !list[index])
        return nullptr;
    long nulls = long(std::count(list.begin(), list.begin() + long(index), nullptr));
    auto* item = dynamic_cast<x3b1d7e42CocoaEntryData*>(olv->itemAtRow(NSInteger(index) - nulls));
    return item && item->entry() == list[index] ? item : nullptr;
}

std::string ListView::text() const
{
    EntryList* list = entries();
    int index = currentIndex();
    if (!list || index < 0 || size_t(index) >= list->size())
        return "";
    BaseEntryData* e = (*list)[size_t(index)];
    return e ? e->value() : "";
}

void ListView::setText(std::string const& text)
{
    Widget::setText(text);
    setCurrentValue(text);
}

void ListView::setEnabled(bool enabled)
{
    Widget::setEnabled(enabled);
    if (x3b1d7e42CocoaListOutlineView* olv = __outlineView())
        olv->setEnabled(enabled);
}

void ListView::__setColumnWidth(double width)
{
    x3b1d7e42CocoaListOutlineView* olv = __outlineView();
    NSArray* columns = olv ? olv->tableColumns() : nullptr;
    if (columns && columns->count() > 0)
        if (auto* column = dynamic_cast<NSTableColumn*>(columns->objectAtIndex(0)))
            column->setWidth(std::fabs(width));
}

void ListView::setFrame(Rect const& frame)
{
    Widget::setFrame(frame);
    __setColumnWidth(frame.size.width);
}

void ListView::setWidth(double width)
{
    Widget::setWidth(width);
    __setColumnWidth(width);
}

void ListView::deselectAll()
{
    if (x3b1d7e42CocoaListOutlineView* olv = __outlineView())
        olv->deselectAll(nullptr);
}

bool ListView::hasFocus() const
{
    auto* scroll = dynamic_cast<x3b1d7e42CocoaListView*>(_view);
    return scroll && scroll->hasFocus();
}

void ListView::_adjustBrightness()
{
    x3b1d7e42CocoaListOutlineView* olv = __outlineView();
    if (!olv)
        return;
    Illustrator* app = Illustrator::instance();
    olv->setBackgroundColor(app->uiThemeColor(Illustrator::PanelThemeWindow, Illustrator::BackgroundThemeComponent).toNSColor());
    olv->reloadItem_reloadChildren(nullptr, true);
}

}  // namespace plugin
}  // namespace nuv
