/*
 * Wraps one column-view entry record as an outline item, holding the record through a RowHold from
 * initWithEntry until setEntry replaces it or the item is destroyed.
 */
#include "framework/cocoa/x3b1d7e42CocoaColumnEntryData.h"

#include "framework/Sources/lists/nuvpluginBaseColumnEntryData.h"

x3b1d7e42CocoaColumnEntryData* x3b1d7e42CocoaColumnEntryData::initWithEntry(nuv::plugin::BaseColumnEntryData* entry)
{
    if (!__x3b1d7e42CocoaOutlineItem::init())
        return nullptr;
    _entry.reset(entry);
    return this;
}

x3b1d7e42CocoaColumnEntryData::~x3b1d7e42CocoaColumnEntryData() = default;

void x3b1d7e42CocoaColumnEntryData::setEntry(nuv::plugin::BaseColumnEntryData* entry)
{
    _entry.reset(entry);
}
