/*
 * Gives a list row's image cell its entry and picks that entry's image for the current theme.
 * initWithEntry stores the entry after init. copyWithZone lets the base make the copy, then points
 * the copy at the same entry. __themeImageID reads the entry's light and dark IDs and lets
 * __themeID choose between them.
 */
#include "framework/cocoa/x3b1d7e42CocoaEntryDataCell.h"

#include "framework/Sources/lists/nuvpluginBaseEntryData.h"
#include "framework/Sources/lists/nuvpluginListView.h"
#include "framework/cocoa/x3b1d7e42CocoaListOutlineView.h"
#include "platform/appkit/NSString.h"

x3b1d7e42CocoaEntryDataCell* x3b1d7e42CocoaEntryDataCell::initWithEntry(nuv::plugin::BaseEntryData* entry)
{
    if (!init())
        return nullptr;
    __entry.reset(entry);
    return this;
}

NSCell* x3b1d7e42CocoaEntryDataCell::copyWithZone(void* zone) const
{
    NSCell* copy = __x3b1d7e42CocoaImageCell::copyWithZone(zone);
    // A copy of any other cell type gets no entry.
    if (auto* c = dynamic_cast<x3b1d7e42CocoaEntryDataCell*>(copy))
        c->setEntry(__entry);
    return copy;
}

int16_t x3b1d7e42CocoaEntryDataCell::__themeImageID(NSView* view) const
{
    auto* olv = dynamic_cast<x3b1d7e42CocoaListOutlineView*>(view);
    // With no entry, a view that isn't this list outline view, no list view, or a list view
    // without a window, the cell gets ID 0 and the entry's IDs are never read.
    if (!__entry || !olv || !olv->lv() || !olv->lv()->window())
        return 0;
    nuv::plugin::EntryImageIDs ids = __entry->imageIDs();
    return __themeID(ids.lightID, ids.darkID);
}

x3b1d7e42CocoaEntryDataCell::~x3b1d7e42CocoaEntryDataCell() = default;

void x3b1d7e42CocoaEntryDataCell::setEntry(nuv::plugin::BaseEntryData* entry)
{
    __entry.reset(entry);
}
