#include "framework/cocoa/x3b1d7e42CocoaColumnEntryData.h"

#include "framework/Sources/lists/nuvpluginBaseColumnEntryData.h"

x3b1d7e42CocoaColumnEntryData* x3b1d7e42CocoaColumnEntryData::initWithEntry(nuv::plugin::BaseColumnEntryData* entry)
{
    if (!__x3b1d7e42CocoaOutlineItem::init())
        return nullptr;
    _held = nuv::plugin::HeldRecord::hold(entry);
    _entry = entry;
    return this;
}

x3b1d7e42CocoaColumnEntryData::~x3b1d7e42CocoaColumnEntryData()
{
    if (_held)
        nuv::plugin::HeldRecord::release(_entry);
}

void x3b1d7e42CocoaColumnEntryData::setEntry(nuv::plugin::BaseColumnEntryData* entry)
{
    bool held = nuv::plugin::HeldRecord::hold(entry);
    if (_held)
        nuv::plugin::HeldRecord::release(_entry);
    _entry = entry;
    _held = held;
}
