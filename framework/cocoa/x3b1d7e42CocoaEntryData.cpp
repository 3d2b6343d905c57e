/*
 * Builds the outline item around one entry held in a RowHold. initWithEntry returns null when the
 * base init fails, and setEntry swaps the held entry.
 */
#include "framework/cocoa/x3b1d7e42CocoaEntryData.h"

#include "framework/Sources/lists/nuvpluginBaseEntryData.h"

x3b1d7e42CocoaEntryData* x3b1d7e42CocoaEntryData::initWithEntry(nuv::plugin::BaseEntryData* entry)
{
    if (!__x3b1d7e42CocoaOutlineItem::init())
        return nullptr;
    _entry.reset(entry);
    return this;
}

x3b1d7e42CocoaEntryData::~x3b1d7e42CocoaEntryData() = default;

void x3b1d7e42CocoaEntryData::setEntry(nuv::plugin::BaseEntryData* entry)
{
    _entry.reset(entry);
}
