#include "framework/cocoa/x3b1d7e42CocoaEntryData.h"

x3b1d7e42CocoaEntryData* x3b1d7e42CocoaEntryData::initWithEntry(nuv::plugin::BaseEntryData* entry)
{
    if (!__x3b1d7e42CocoaOutlineItem::init())
        return nullptr;
    _entry = entry;
    return this;
}
