/*
 * Builds the outline item for one tree view entry and keeps the entry in a RowHold while the item
 * lives; initWithEntry and setEntry both go through its reset.
 */
#include "framework/cocoa/x3b1d7e42CocoaTreeEntryData.h"

#include "framework/Sources/lists/nuvpluginBaseTreeEntryData.h"

x3b1d7e42CocoaTreeEntryData* x3b1d7e42CocoaTreeEntryData::initWithEntry(nuv::plugin::BaseTreeEntryData* entry)
{
    if (!__x3b1d7e42CocoaOutlineItem::init())
        return nullptr;
    _entry.reset(entry);
    return this;
}

x3b1d7e42CocoaTreeEntryData::~x3b1d7e42CocoaTreeEntryData() = default;

void x3b1d7e42CocoaTreeEntryData::setEntry(nuv::plugin::BaseTreeEntryData* entry)
{
    _entry.reset(entry);
}
