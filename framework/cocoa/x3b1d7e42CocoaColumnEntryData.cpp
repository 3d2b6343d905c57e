#include "framework/cocoa/x3b1d7e42CocoaColumnEntryData.h"

x3b1d7e42CocoaColumnEntryData* x3b1d7e42CocoaColumnEntryData::initWithEntry(nuv::plugin::BaseColumnEntryData* entry)
{
    if (!__x3b1d7e42CocoaOutlineItem::init())
        return nullptr;
    _entry = entry;
    return this;
}
