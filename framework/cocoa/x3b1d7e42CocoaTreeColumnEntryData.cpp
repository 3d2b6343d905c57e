#include "framework/cocoa/x3b1d7e42CocoaTreeColumnEntryData.h"

x3b1d7e42CocoaTreeColumnEntryData* x3b1d7e42CocoaTreeColumnEntryData::initWithEntry(
    nuv::plugin::BaseTreeColumnEntryData* entry)
{
    if (!__x3b1d7e42CocoaOutlineItem::init())
        return nullptr;
    _entry = entry;
    return this;
}
