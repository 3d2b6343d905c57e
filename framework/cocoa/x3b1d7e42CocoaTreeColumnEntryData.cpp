/*
 * Builds the outline item for one entry of a tree view with columns, and keeps that entry in a
 * RowHold while the item lives. initWithEntry and setEntry both hand the entry over through its
 * reset.
 */
#include "framework/cocoa/x3b1d7e42CocoaTreeColumnEntryData.h"

#include "framework/Sources/lists/nuvpluginBaseTreeColumnEntryData.h"

x3b1d7e42CocoaTreeColumnEntryData* x3b1d7e42CocoaTreeColumnEntryData::initWithEntry(
    nuv::plugin::BaseTreeColumnEntryData* entry)
{
    if (!__x3b1d7e42CocoaOutlineItem::init())
        return nullptr;
    _entry.reset(entry);
    return this;
}

x3b1d7e42CocoaTreeColumnEntryData::~x3b1d7e42CocoaTreeColumnEntryData() = default;

void x3b1d7e42CocoaTreeColumnEntryData::setEntry(nuv::plugin::BaseTreeColumnEntryData* entry)
{
    _entry.reset(entry);
}
