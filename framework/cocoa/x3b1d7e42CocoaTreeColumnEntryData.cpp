#include "framework/cocoa/x3b1d7e42CocoaTreeColumnEntryData.h"

#include "framework/Sources/lists/nuvpluginBaseTreeColumnEntryData.h"

x3b1d7e42CocoaTreeColumnEntryData* x3b1d7e42CocoaTreeColumnEntryData::initWithEntry(
    nuv::plugin::BaseTreeColumnEntryData* entry)
{
    if (!__x3b1d7e42CocoaOutlineItem::init())
        return nullptr;
    _held = nuv::plugin::HeldRecord::hold(entry);
    _entry = entry;
    return this;
}

x3b1d7e42CocoaTreeColumnEntryData::~x3b1d7e42CocoaTreeColumnEntryData()
{
    if (_held)
        nuv::plugin::HeldRecord::release(_entry);
}

void x3b1d7e42CocoaTreeColumnEntryData::setEntry(nuv::plugin::BaseTreeColumnEntryData* entry)
{
    bool held = nuv::plugin::HeldRecord::hold(entry);
    if (_held)
        nuv::plugin::HeldRecord::release(_entry);
    _entry = entry;
    _held = held;
}
