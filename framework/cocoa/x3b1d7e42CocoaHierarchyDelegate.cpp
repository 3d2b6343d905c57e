#include "framework/cocoa/x3b1d7e42CocoaHierarchyDelegate.h"

#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/Sources/foundation/nuvpluginStrings.h"
#include "framework/Sources/lists/nuvpluginBaseTreeEntryData.h"
#include "framework/Sources/lists/nuvpluginHierarchicalView.h"
#include "framework/cocoa/x3b1d7e42CocoaHierarchyOutlineView.h"
#include "framework/cocoa/x3b1d7e42CocoaTreeEntryData.h"
#include "framework/cocoa/x3b1d7e42CocoaTreeEntryDataCell.h"
#include "platform/appkit/NSDictionary.h"
#include "platform/appkit/NSIndexPath.h"
#include "platform/appkit/NSNotification.h"
#include "platform/appkit/NSString.h"
#include "platform/appkit/NSTableColumn.h"

x3b1d7e42CocoaHierarchyDelegate* x3b1d7e42CocoaHierarchyDelegate::initWithView(nuv::plugin::HierarchicalView* view)
{
    if (!__x3b1d7e42CocoaOutlineDelegate::init())
        return nullptr;
    __view = view;
    return this;
}

nuv::plugin::Widget* x3b1d7e42CocoaHierarchyDelegate::__widget() const { return __view; }

bool x3b1d7e42CocoaHierarchyDelegate::__isItem(NSObject* item) const
{
    return dynamic_cast<x3b1d7e42CocoaTreeEntryData*>(item);
}

bool x3b1d7e42CocoaHierarchyDelegate::__itemEnabled(NSObject* item) const
{
    auto* data = dynamic_cast<x3b1d7e42CocoaTreeEntryData*>(item);
    return data && data->entry() && data->entry()->enabled();
}

bool x3b1d7e42CocoaHierarchyDelegate::respondsToSelector(SEL selector) const
{
    if (selector == SEL("outlineViewItemDidExpand:") || selector == SEL("outlineViewItemDidCollapse:"))
        return true;
    return __x3b1d7e42CocoaOutlineDelegate::respondsToSelector(selector);
}

NSInteger x3b1d7e42CocoaHierarchyDelegate::outlineView_numberOfChildrenOfItem(NSOutlineView* outlineView,
                                                                               NSObject* item)
{
    if (!outlineView || !__view || !__view->entries())
        return 0;
    if (!item)
        return NSInteger(__view->entries()->size());
    auto* data = dynamic_cast<x3b1d7e42CocoaTreeEntryData*>(item);
    return data && data->entry() ? NSInteger(data->entry()->children.size()) : 0;
}

NSObject* x3b1d7e42CocoaHierarchyDelegate::outlineView_child_ofItem(NSOutlineView* outlineView, NSInteger index,
                                                                     NSObject* item)
{
    typedef nuv::plugin::HierarchicalView::EntryList EntryList;
    EntryList* entries = __view ? __view->entries() : nullptr;
    if (!outlineView || !entries || index < 0)
        return nullptr;
    EntryList const* level = entries;
    std::string key;
    NSIndexPath* path = nullptr;
    if (!item) {
        path = NSIndexPath::indexPathWithIndex(NSUInteger(index));
    } else {
        auto* parent = dynamic_cast<x3b1d7e42CocoaTreeEntryData*>(item);
        if (!parent || !parent->entry() || !parent->indexPath())
            return nullptr;
        level = &parent->entry()->children;
        key = nuv::plugin::nsStringToStdString(parent->idPath());
        path = parent->indexPath()->indexPathByAddingIndex(NSUInteger(index));
    }
    if (size_t(index) >= level->size())
        return nullptr;
    nuv::plugin::BaseTreeEntryData* entry = (*level)[size_t(index)];
    if (!entry)
        return nullptr;
    key += "/" + __view->__itemCache.pathStep(entry->entryID());
    auto recordAt = [entries](NSIndexPath* p) -> nuv::plugin::BaseTreeEntryData* {
        EntryList const* l = entries;
        nuv::plugin::BaseTreeEntryData* r = nullptr;
        for (NSUInteger i = 0; p && i < p->length(); ++i) {
            NSUInteger at = p->indexAtPosition(i);
            if (!l || at >= l->size() || !(r = (*l)[at]))
                return nullptr;
            l = &r->children;
        }
        return r;
    };
    return __view->__itemCache.treeItemFor(key, entry, path, recordAt, true);
}

bool x3b1d7e42CocoaHierarchyDelegate::outlineView_isItemExpandable(NSOutlineView* outlineView, NSObject* item)
{
    auto* data = dynamic_cast<x3b1d7e42CocoaTreeEntryData*>(item);
    return outlineView && data && data->entry() && !data->entry()->children.empty();
}

NSObject* x3b1d7e42CocoaHierarchyDelegate::outlineView_objectValueForTableColumn_byItem(NSOutlineView* outlineView,
                                                                                       NSTableColumn*, NSObject* item)
{
    auto* data = dynamic_cast<x3b1d7e42CocoaTreeEntryData*>(item);
    if (!outlineView || !data || !data->entry())
        return nullptr;
    return nuv::plugin::stdStringToNSString(data->entry()->value());
}

NSCell* x3b1d7e42CocoaHierarchyDelegate::outlineView_dataCellForTableColumn_item(NSOutlineView* outlineView,
                                                                               NSTableColumn* tableColumn, NSObject* item)
{
    auto* data = dynamic_cast<x3b1d7e42CocoaTreeEntryData*>(item);
    if (!outlineView || !tableColumn || !data)
        return nullptr;
    NSCell* standard = tableColumn->dataCellForRow(outlineView->rowForItem(item));
    if (!standard)
        return nullptr;
    x3b1d7e42CocoaTreeEntryDataCell* cell = alloc<x3b1d7e42CocoaTreeEntryDataCell>()->initWithEntry(data->entry());
    if (!cell)
        return nullptr;
    cell->__takeAttributesOf(standard);
    return static_cast<NSCell*>(cell->autorelease());
}

bool x3b1d7e42CocoaHierarchyDelegate::outlineView_shouldTrackCell_forTableColumn_item(NSOutlineView* outlineView,
                                                                                    NSCell* cell,
                                                                                    NSTableColumn* tableColumn,
                                                                                    NSObject* item)
{
    auto* treeCell = dynamic_cast<x3b1d7e42CocoaTreeEntryDataCell*>(cell);
    auto* olv = dynamic_cast<x3b1d7e42CocoaHierarchyOutlineView*>(outlineView);
    if (!outlineView || !cell || !tableColumn || !item || !treeCell || !treeCell->entry() || !olv || !olv->hv() ||
        !olv->hv()->window())
        return false;
    nuv::plugin::HierarchicalImageIDs ids = treeCell->entry()->imageIDs();
    return __x3b1d7e42CocoaImageCell::__themeID(ids.lightID, ids.darkID) != 0;
}

void x3b1d7e42CocoaHierarchyDelegate::outlineViewItemDidExpand(NSNotification* notification)
{
    __expansion(notification, true);
}

void x3b1d7e42CocoaHierarchyDelegate::outlineViewItemDidCollapse(NSNotification* notification)
{
    __expansion(notification, false);
}

void x3b1d7e42CocoaHierarchyDelegate::__expansion(NSNotification* notification, bool expanded)
{
    if (!notification || nuv::plugin::HierarchicalView::__ignoreExpansionEvent || !__view)
        return;
    NSDictionary* info = notification->userInfo();
    auto* data = info ? dynamic_cast<x3b1d7e42CocoaTreeEntryData*>(
                            info->objectForKey(NSString::stringWithUTF8String("NSObject")))
                      : nullptr;
    if (!data || !data->entry())
        return;
    data->entry()->setExpanded(expanded);
    __view->__setExpansionEntry(data->entry());
    if (nuv::utils::Callback* callback = __view->expansionCallback()) {
        nuv::plugin::Widget::_lastEntryExpansionWidget = __view;
        nuv::plugin::Illustrator* app = nuv::plugin::Illustrator::instance();
        app->pushContext();
        callback->execute();
        app->popContext();
    }
    __view->__setExpansionEntry(nullptr);
}
