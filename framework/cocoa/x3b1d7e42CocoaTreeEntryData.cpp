#include "framework/cocoa/x3b1d7e42CocoaTreeEntryData.h"

x3b1d7e42CocoaTreeEntryData* x3b1d7e42CocoaTreeEntryData::initWithEntry(nuv::plugin::BaseTreeEntryData* entry)
{
    if (!__x3b1d7e42CocoaOutlineItem::init())
        return nullptr;
    _entry = entry;
    return this;
}
